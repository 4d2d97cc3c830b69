#pragma once

#include <vector>

#include "effects/lights/i_hub_look.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"

namespace game {

// Lightning over a hub every 4 to 24 s of real time: the thunder is heard 0.2 to 0.5 s
// before the flash, which pulls the fog in and pales sky, fog and mist along one of its
// curves (0 full flash, 1 the hub's own look).
class HubThunder : public engine::Component {
 public:
  engine::Ref<IHubLook> hubC;  // the hub's art control
  float startValue = 0;        // the hub's near fog minimum when created
  engine::Color skyColor, fogColor, fogColor2, mistColor, mistColor2;
  // Flash shapes over 0 to 1. A curve whose keys end before 1 reads 1 past its last key
  // (the hub's own look), so a cut curve cannot leave the hub flashed; no keys read 1.
  std::vector<engine::AnimationCurve> lightningCurves;
  float nextLightning = 0;  // real time of the next flash
  bool shouldLightUp = false;

  static constexpr float kFlashFogMin = 5;  // the near fog minimum at full flash

  void Awake() override;
  void Update() override;
  // A flash cut off by the hub being left (its routine stops with the object) gives the
  // hub its own look back and waits for the next one, so the hub is neither left
  // brightened nor without lightning for the rest of the run.
  void OnDisable() override;

  // What a curve gives at t, with the rule for curves that end early.
  static float ReadCurve(const engine::AnimationCurve& curve, float t);

 private:
  engine::Routine Lightning();
  engine::Routine Thunder();
  void ScheduleNext();
  static bool EndsEarly(const engine::AnimationCurve& curve);
};

}  // namespace game
