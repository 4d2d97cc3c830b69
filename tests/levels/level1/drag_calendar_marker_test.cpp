/*
 * Drives the calendar's marker with a simulated pointer and checks the day it rests on, the sounds
 * posted on the way, and the answer state kept in CalendarManager::dayCorrect and the marker's
 * triggeredDay. Each test opens the calendar first and steps frames between moving the pointer and
 * reading a result.
 */
#include "levels/level1/drag_calendar_marker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/level1/calendar_fixture.h"

namespace game::testing {
namespace {

int Count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST_F(CalendarTest, TheMarkerStartsOnTheFirstDayAndTicksOncePerDayItMovesTo) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    OpenCalendar();
    SisterSet::SetBrenna(brenna);
    EXPECT_EQ(piece.marker->transform()->position(), Day(0)->position());
    // Held without moving: no tick.
    const engine::Vector2 from = At(piece.marker->transform()->position());
    Press(from);
    Hold(3, from);
    EXPECT_EQ(Count(Events(), "_01clockshop_calendar_marker@Marker"), 0);
    // Two days to the right, a frame on each, then a few frames still.
    Hold(1, At(Day(1)->position()));
    Hold(1, At(Day(2)->position()));
    Hold(3, At(Day(2)->position()));
    Release();
    const std::vector<std::string> e = Events();
    // Five held frames give two ticks, one for Day(1) and one for Day(2). The three frames that
    // stay on Day(2) add none, so a tick marks a change of day, not a frame.
    EXPECT_EQ(Count(e, "_01clockshop_calendar_marker@Marker"), 2);
    EXPECT_EQ(e.front(), brenna ? "intr_press_bre@Marker" : "intr_press_iso@Marker");
    EXPECT_EQ(e.back(), brenna ? "intr_release_bre@Marker" : "intr_release_iso@Marker");
    EXPECT_EQ(piece.marker->transform()->position(), Day(2)->position());
    EXPECT_FALSE(CalendarManager::dayCorrect);
  }
}

TEST_F(CalendarTest, TheRightDayHoldsUntilTheMarkerIsGrabbedAgain) {
  OpenCalendar();
  DragMarkerTo(CalendarLayout::kRightDay - 1);
  EXPECT_FALSE(CalendarManager::dayCorrect) << "the day before is no answer";
  DragMarkerTo(CalendarLayout::kRightDay);
  EXPECT_TRUE(CalendarManager::dayCorrect);
  EXPECT_TRUE(piece.marker->triggeredDay);
  // A new grab clears it at the press; let go on another day it stays clear.
  Press(At(piece.marker->transform()->position()));
  EXPECT_FALSE(CalendarManager::dayCorrect);
  EXPECT_FALSE(piece.marker->triggeredDay);
  Hold(1, At(Day(CalendarLayout::kRightDay + 7)->position()));
  Release();
  EXPECT_FALSE(CalendarManager::dayCorrect);
}

TEST_F(CalendarTest, ThePointerPicksTheNearestDay) {
  OpenCalendar();
  const engine::Vector3 a = Day(3)->position();
  const engine::Vector3 b = Day(4)->position();
  // At 0.4 of the way the pointer is nearer to a (0.4 against 0.6 of the gap), and at 0.6 it is
  // nearer to b. Both points keep off the midpoint, where the distances would tie.
  engine::InputDriver::Move(At(a + (b - a) * 0.4f));
  StepFrames(1);
  EXPECT_EQ(piece.marker->GetClosestDayPos(), a);
  engine::InputDriver::Move(At(a + (b - a) * 0.6f));
  StepFrames(1);
  EXPECT_EQ(piece.marker->GetClosestDayPos(), b);
}

}  // namespace
}  // namespace game::testing
