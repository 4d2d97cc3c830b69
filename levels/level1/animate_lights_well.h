#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game {

// Drives the well lights' animator: while animating, its trigger "isClosing" is set
// every frame. Switched by bindings in the scene.
class AnimateLightsWell : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  bool animating() const { return animating_; }

  void Update() override;

  void Animate() { animating_ = true; }
  void StopAnimate() { animating_ = false; }

 private:
  bool animating_ = false;
};

}  // namespace game
