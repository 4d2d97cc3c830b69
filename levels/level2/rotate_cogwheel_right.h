#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ClockShopClockManager;

// The clock machine's winding handle: turned by dragging, it turns its cogwheel the other
// way; two clockwise turns in one drag, while only the gear is left to do, close the lid.
class RotateCogwheelRight : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cogWheel;  // turned opposite to the handle
  engine::Ref<ClockShopClockManager> clockMan;
  bool isActive = false;  // held
  bool isRight = false;   // not read
  engine::Ref<engine::Collider> col;
  float yRot = 0, xRot = 0;   // Euler y and x of its world rotation when enabled
  float mousePos = 0;         // not read
  float ang = 0;              // degrees
  float baseAngle = 0;        // the grab offset, degrees
  bool onlyGearLeft = false;  // written every frame by the manager
  float angle = 0;            // wound in this drag, degrees; clockwise negative
  engine::Vector3 lastUp{};   // its up axis in the previous frame

  static constexpr float kWind = -720;  // two clockwise turns

  void onTappedCollider(engine::Collider* collider, bool tapStart);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float PointerAngle() const;
};

}  // namespace game
