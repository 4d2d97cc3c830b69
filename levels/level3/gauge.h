#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace game {

// One of the generator's two gauges: its needle trembles above the played sister's angle,
// and its lid opens when the generator is solved. The first sister sees the gauge and its
// compass rose upside down.
class Gauge : public engine::Component {
 public:
  engine::Ref<engine::Transform> needle;
  engine::Ref<engine::Transform> lid;
  engine::Ref<engine::Transform> nesw;  // the dial's compass rose
  float solvedAngleBrenna = 0;          // degrees
  float solvedAngleIsolde = 0;          // degrees
  float randomness = 0;                 // the trembling's phase

  static constexpr float kTremble = 4;  // degrees above the sister's angle, at most

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Over one second.
  engine::Routine OpenLidAnim();
};

}  // namespace game
