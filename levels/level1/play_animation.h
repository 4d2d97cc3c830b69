#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class Animator;
}

namespace game {

// Starts the well machine's gear animation when a symbol button is pressed.
class PlayAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  // Sets the trigger "startMoving"; without an animator it logs once and does nothing.
  void Animate();

 private:
  WarnOnce saidNoAnimator_;
};

}  // namespace game
