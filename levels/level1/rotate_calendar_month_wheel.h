#pragma once

#include "engine/core/ref.h"
#include "levels/level1/circled_calendar_wheel.h"

namespace game {

class VerticalSwipeCam;

// The calendar's wheel of 7 steps. The swipe it rests while held is the room's vertical
// swipe camera: on the main camera's parent, or in a rig whose swipe camera rides on the
// main camera itself, that one.
class RotateCalendarMonthWheel : public CircledCalendarWheel {
 public:
  static constexpr int kSteps = 7;

  RotateCalendarMonthWheel() : CircledCalendarWheel(kSteps) {}

 protected:
  void FindSwipe() override;
  void SwitchSwipe(bool on) override;

 private:
  engine::Ref<engine::GameObject> swipeH;
  engine::Ref<VerticalSwipeCam> _verticalSwipeHolder;
};

}  // namespace game
