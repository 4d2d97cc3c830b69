#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace game {

// The lamp's pull switch: pulled down and shrunk once, in 0.2 seconds, and left so.
class LampSwitch : public engine::Component {
 public:
  engine::Vector3 startPos{};             // local position when created
  engine::Vector3 moveDir{0, -0.15f, 0};  // the pull, local units
  float endScale = 0.9f;                  // uniform scale when pulled

  void SwitchIt();
  engine::Routine SwitchingIt();

  void Awake() override;
};

}  // namespace game
