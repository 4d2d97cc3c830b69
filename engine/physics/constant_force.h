#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

// Pushes the rigid body on its object with the same force and torque every fixed step.
class ConstantForce final : public Component {
 public:
  Vector3 force{};           // world axes, newtons
  Vector3 relativeForce{};   // the object's axes
  Vector3 torque{};          // world axes
  Vector3 relativeTorque{};  // the object's axes
};

}  // namespace engine
