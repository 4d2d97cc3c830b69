#pragma once

#include "engine/core/ref.h"
#include "levels/level1/circled_calendar_wheel.h"

namespace game {

class SwipeVertical;

// The calendar's wheel of 10 steps. The swipe it rests while held is the room's older
// SwipeVertical on `swipeH`; a room without one leaves swipeH empty.
class RotateCalendarWheel : public CircledCalendarWheel {
 public:
  static constexpr int kSteps = 10;

  engine::Ref<engine::GameObject> swipeH;  // scene value: carries the room's SwipeVertical
  engine::Ref<SwipeVertical> swipeHolder;  // taken from swipeH before the first frame

  RotateCalendarWheel() : CircledCalendarWheel(kSteps) {}

 protected:
  void FindSwipe() override;
  void SwitchSwipe(bool on) override;
};

}  // namespace game
