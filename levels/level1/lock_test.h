#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class JackBox;

// One lock pin round the jack-in-the-box's axle. It rises as the crank's arm (the handle's
// down axis) comes into its cone, ticks on the way in, and reports a move to the box when
// the arm leaves on the other side from where it came in.
class LockTest : public engine::Component {
 public:
  engine::Ref<engine::Transform> handle;
  float movementRange = 0.1f;   // how far below its rest the pin sinks, parent units
  float reactionRange = 0.15f;  // the cone's width: 1 - cos(half-angle), 0..1
  engine::Ref<JackBox> jackBox;

  bool movingUp() const { return movingUp_; }
  // 0 outside the cone, 1 with the arm straight at the pin.
  float Closeness() const;

  void Awake() override;
  void Update() override;

 private:
  bool ArmOnLeft() const;

  engine::Vector3 rootPos_;
  bool movingUp_ = false;
  bool startingLeft_ = false;
};

}  // namespace game
