#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A random drift for a moth: leg after leg to a point within two units of this object.
class MothMovement : public engine::Component {
 public:
  engine::Ref<engine::Transform> moth;  // what drifts
  float time = 1;                       // seconds per leg
  engine::Vector3 curPos{};
  engine::Vector3 toPos{};
  bool newPos = false;  // a leg is under way

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Leg();
};

}  // namespace game
