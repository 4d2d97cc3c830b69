#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Two cogwheels of the intro that follow a minute hand's world z angle, one each way,
// keeping their own x and y angles from before the first frame.
class RotateIntroCogwheels : public engine::Component {
 public:
  engine::Ref<engine::Transform> minuteHand, secondCog;
  float yRot = 0, xRot = 0;  // its own Euler angles, read before the first frame

  void Start() override;
  void Update() override;
};

// Two cogwheels that follow a minute hand's local z angle about their own z, one each way.
class RotateIntroCogwheels2 : public engine::Component {
 public:
  engine::Ref<engine::Transform> minuteHand, secondCog;

  void Start() override;
  void Update() override;
};

}  // namespace game
