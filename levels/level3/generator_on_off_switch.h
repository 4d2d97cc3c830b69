#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

// The generator's ON/OFF lever: tilts between its two angles when the generator is
// switched, with the press sound on the lever.
class GeneratorOnOffSwitch : public engine::Component {
 public:
  float onAngle = 30;    // degrees about the forward axis
  float offAngle = -30;  // degrees about the forward axis
  bool switchedOn = false;

  static constexpr float kSwitchRate = 3;  // progress per second: about a third of a second

  // Nothing when the lever is already that way.
  void SetSwitch(bool on);

 private:
  engine::Routine SwitchAnim(std::uint32_t call);
  std::uint32_t call_ = 0;  // a newer tilt ends the older one
};

}  // namespace game
