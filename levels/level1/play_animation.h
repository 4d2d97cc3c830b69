#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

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
  bool saidNoAnimator_ = false;
};

}  // namespace game
