#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class CalendarDoorSideManager;
class CalendarManager;
class DragCalendarDoor;
class DragCalendarMarker;
class RotateCalendarMonthWheel;
class RotateCalendarWheel;
class RotateDayWheel;
class TriggerDate;

// The clock shop's calendar on its swinging door, facing a camera that looks along +z:
// the month drum (roman numerals, a tap steps it back a month), the weekday wheel, the
// year wheel, the day grid with its marker, and behind the door the note `Win` that the
// solved calendar makes tappable. The answer is Friday, the 18th of November: the drum
// on XI and the weekday wheel on Friday are the two date triggers, the marker on day
// child 17 the day; the year wheel is read by nothing.
struct CalendarPiece {
  engine::GameObject* root = nullptr;
  DragCalendarDoor* door = nullptr;
  CalendarManager* manager = nullptr;
  RotateDayWheel* drum = nullptr;
  RotateCalendarMonthWheel* weekday = nullptr;
  RotateCalendarWheel* year = nullptr;
  DragCalendarMarker* marker = nullptr;
  TriggerDate* drumReader = nullptr;
  TriggerDate* weekdayReader = nullptr;
  CalendarDoorSideManager* sides = nullptr;
  engine::GameObject* win = nullptr;
};

// Door geometry, in the door's frame: the hinge at its origin, the leaf along +x.
struct CalendarLayout {
  static constexpr float kDoorWidth = 3;
  static constexpr float kDoorHeight = 4;
  static constexpr int kDays = 31;
  static constexpr int kRightDay = 17;  // the 18th
  static constexpr int kMonthSteps = 12;
  static constexpr float kSolvedDrumAngle = 300;  // XI in front, two taps from I
  // The weekday wheel's angle with Friday at the top: three steps anticlockwise.
  static constexpr float kFridayAngle = 3 * 360.0f / 7;
};

// Builds the calendar under parent with its hinge at hingePosition (parent's frame).
CalendarPiece BuildCalendarPiece(SceneBuilder& b, engine::GameObject* parent,
                                 const engine::Vector3& hingePosition);

}  // namespace game
