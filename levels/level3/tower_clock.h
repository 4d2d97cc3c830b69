#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Clock;
class ClockHandles;

// The tower's clock shows the time played; before any minute is counted it runs a
// minute for each second since the start.
class TowerClock : public engine::Component {
 public:
  static constexpr int MinuteAngle = engine::Shader::PropertyToID("_MinuteAngle");
  static constexpr int HourAngle = engine::Shader::PropertyToID("_HourAngle");

  engine::Ref<Clock> clock;
  engine::Ref<ClockHandles> handles;
  engine::Ref<engine::MeshRenderer> shadow;  // may be unset

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The minutes the clock shows now.
  static int ShownMinutes();
};

}  // namespace game
