#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The title's tap button from its second step back to its first: the picture slides
// back in, then the first step shows. A release 15 pixels or more from the press is no
// tap.
class BackToExperiencePiece : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;

  // Scene values.
  engine::Ref<engine::GameObject> step2, step1;
  engine::Ref<engine::Collider> col;  // its own object's collider, found when unset

  bool isActive = false;                // a press on it is held
  engine::Vector3 mouseDownPosition{};  // pixels

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
