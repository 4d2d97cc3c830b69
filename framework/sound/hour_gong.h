#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Clock;

// Rings the bell when a clock's hand, having passed the last quarter of an hour,
// carries the rounded hour forward.
class HourGong : public engine::Component {
 public:
  engine::Ref<Clock> clock;
  float currentHour = 0;       // rounded hour last seen
  bool beenFarEnough = false;  // the rounded minute reached 44 to 46 since the last change
  bool isLevel3 = false;       // the tower chime instead of the level-1 bell

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
