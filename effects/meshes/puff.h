#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class Animator;
}

namespace game {

// A one-shot puff: it lives for half of its animation, then switches off and removes
// itself. Left mid-animation (its room hidden), it is removed too, not kept for the
// next visit.
class Puff : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  // its own when not set
  bool playing = false;                    // set in its first frame

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StopAnimator();
  WarnOnce warnedAnimator_;
};

}  // namespace game
