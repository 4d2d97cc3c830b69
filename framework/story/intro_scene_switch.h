#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/clock/clock.h"
#include "framework/clock/wind_up_clock.h"
#include "framework/core/warn_once.h"

namespace game {

class Room;

// The intro's answer to the wind-up clock: whether the clock shows the trigger time, and
// the exit to the hub of 1927 once the clock is solved.
class IntroSceneSwitch : public engine::Component, public IIntroTime {
 public:
  engine::Ref<Clock> clock;
  Clock::Time triggertime;  // the time to set, to the minute
  engine::Ref<Room> room;   // the intro room
  bool triggered = false;   // the exit was asked for

  // The clock shows the trigger time to the minute (0 and 12 o'clock alike); false
  // without a clock.
  bool ItsTheRightTime() const override;
  // The first call leaves the room for the hub; later calls do nothing.
  void ClockIsSolved() override;
  // Leaves for the hub every time (bound to a scene event; no code calls it).
  void TriggerResponse();

 private:
  mutable WarnOnce saidNoClock_;
};

}  // namespace game
