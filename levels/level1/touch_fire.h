#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A fireplace that puffs where it is tapped: the puff follows the pointer, and a tap
// (not a drag) leaves a copy of it in the fire and kicks the fire's animators.
class TouchFire : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;  // a release farther than this from the press is a drag

  engine::Ref<engine::GameObject> puff;  // follows the pointer; copied at each tap
  engine::Ref<engine::GameObject> fire;  // parent of the copies, which stay
  engine::Ref<engine::Animator> anim, anim2, anim3;
  engine::Ref<engine::Collider> col;    // its own, taken when enabled
  bool isActive = false;                // a press on the fireplace is under way
  engine::Vector3 mouseDownPosition{};  // pixels
  engine::Vector3 mousePos{};           // the pointer with the puff's depth

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
