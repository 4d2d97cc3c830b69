#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game {

// Drives the phone's ringing on its animator: "startMoving" while it rings, then
// "stopMoving" every frame for good.
class StartAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  bool animating = false;
  bool notanimating = false;

  void Start() override;
  void Update() override;

  void Animate();
  void DontAnimate();
};

}  // namespace game
