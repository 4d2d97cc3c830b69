#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace game {

class Clock;

// Publishes a clock's turn to the gear shaders late in every frame: "GearSin" and
// "GearCos" of the minute angle x 0.05, in radians.
class Gears : public engine::Component {
 public:
  engine::Ref<Clock> clock;  // without one the gears rest at angle 0

  static constexpr int GearSin = engine::Shader::PropertyToID("GearSin");
  static constexpr int GearCos = engine::Shader::PropertyToID("GearCos");

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
