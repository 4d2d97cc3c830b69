#pragma once

#include "engine/core/component.h"

namespace game {

// Turns the leg feathers against their parent's swing and lets them breathe.
class Raven_LegFeathers : public engine::Component {
 public:
  float defaultAngle = 0;  // degrees of the parent at rest
  float animOffset = 0;    // radians of breathing phase

  void LateUpdate() override;
};

}  // namespace game
