#pragma once

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "levels/level1/calendar_door_side_manager.h"
#include "levels/level1/calendar_manager.h"
#include "levels/level1/drag_calendar_marker.h"
#include "levels/level1/rotate_calendar_month_wheel.h"
#include "levels/level1/rotate_calendar_wheel.h"
#include "levels/level1/rotate_day_wheel.h"
#include "levels/level1/trigger_date.h"
#include "puzzles/drag_calendar_door.h"
#include "scenes/level1/calendar_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The clock shop's calendar, its hinge five units before the rig's camera, played
// through the camera as a player would: taps and circles on screen, the marker dragged.
class CalendarTest : public PuzzleRigTest {
 protected:
  static constexpr engine::Vector3 kHinge{-1.5f, 0, -5};

  void OpenCalendar() {
    Open([this](SceneBuilder& b) {
      piece = BuildCalendarPiece(b, nullptr, kHinge);
      managerRef = piece.manager;
    });
  }

  static engine::Vector2 ColliderOnScreen(const engine::Component* c) {
    return At(c->GetComponent<engine::Collider>()->bounds().center);
  }
  void TapAt(engine::Vector2 p) {
    Press(p);
    Release();
  }
  // Taps the drum `times`, each snap waited out.
  void TapDrum(int times) {
    for (int i = 0; i < times; ++i) {
      TapAt(ColliderOnScreen(piece.drum));
      StepSeconds(0.3f);
    }
  }
  // Presses `pixels` out from a wheel's centre and circles anticlockwise by `degrees`
  // in steps of at most 10, then lets go and waits out the snap.
  void Circle(const engine::Component* wheel, float degrees, float pixels = 60) {
    const engine::Vector3 c = wheel->transform()->position();
    auto around = [&](float deg) {
      const float r = deg * engine::Mathf::Deg2Rad;
      const engine::Vector2 s = At(c);
      return engine::Vector2(s.x + std::cos(r) * pixels, s.y + std::sin(r) * pixels);
    };
    Press(around(0));
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 10));
    for (int i = 1; i <= steps; ++i) Hold(1, around(degrees * static_cast<float>(i) / steps));
    Release();
    StepSeconds(0.3f);
  }
  engine::Transform* Day(int index) const { return piece.marker->days.get()->GetChild(index); }
  // Drags the marker from where it stands to a day, over a few frames.
  void DragMarkerTo(int day) {
    const engine::Vector2 from = At(piece.marker->transform()->position());
    const engine::Vector2 to = At(Day(day)->position());
    Press(from);
    for (int i = 1; i <= 4; ++i) Hold(1, from + (to - from) * (static_cast<float>(i) / 4));
    Release();
  }
  // The right date: the drum two steps back to XI, Friday, the 18th.
  void SetRightDate() {
    TapDrum(2);
    Circle(piece.weekday, CalendarLayout::kFridayAngle);
    DragMarkerTo(CalendarLayout::kRightDay);
    StepFrames(2);
  }
  bool ManagerGone() const { return !managerRef; }

  CalendarPiece piece;
  engine::Ref<CalendarManager> managerRef;
};

}  // namespace game::testing
