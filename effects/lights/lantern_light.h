#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace game {

// A lantern's light that pulses in x and y, out and back, while enabled: one pulse per
// enabled component, so switching it off and on does not pile pulses up.
class LanternLight : public engine::Component {
 public:
  engine::Vector3 scale1;        // rest scale
  engine::Vector3 scale2;        // widest scale
  float scale = 0.1f;            // added to x and y at the widest
  float duration = 0.2f;         // seconds per half pulse
  float scaleX = 1, scaleY = 1;  // local scale at its first enabling
  bool firstTime = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Pulse();
};

}  // namespace game
