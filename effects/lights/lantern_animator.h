#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class ILampPivot;

// Swings a hub's lamps in the hub wind: its own force follows the wind with a damped
// swing, the lamps tilt with it and swing faster and wider the stronger it blows.
class LanternAnimator : public engine::Component {
 public:
  std::vector<engine::Ref<ILampPivot>> lampPivots;
  std::vector<float> randomOffset;  // phase per lamp, random 0 to 345 at the first enabling
  bool setup = false;
  float animTime = 0;
  float myForce = 0;  // the lamps' wind, following WindAndForce::CurrentForce
  float momentum = 0;

  // The swing angle in degrees about +z for a force and a phase.
  static float SwingAngle(float force, float phase);

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
