/*
 * Sets the calendar's drum, weekday wheel and day marker through the camera and checks when the
 * manager takes the date as right. Date triggers resting on their own tag raise yearNo, the
 * marker's day sets dayCorrect, and the manager solves when the count is exactly two and the day
 * is right. Solving chimes, opens the door, saves and removes the manager, so tests look at
 * managerRef afterwards and not at the piece's pointer. Solved and dayCorrect are static, and a
 * test can set Solved before the calendar opens to get the restored state.
 */
#include "levels/level1/calendar_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level1/trigger_date.h"
#include "tests/levels/level1/calendar_fixture.h"

namespace game::testing {
namespace {

using engine::Collider;

// The object must carry a Collider, as the result of the lookup is used without a null check.
bool ColliderOn(engine::GameObject* go) { return go->GetComponent<Collider>()->enabled(); }

TEST_F(CalendarTest, TheRightDateChimesOpensTheDoorAndSavesOnce) {
  MainMenu::Load = true;  // a started game saves
  OpenCalendar();
  engine::GameObject* latch = piece.door->transform()->Find("Latch")->gameObject();
  // The latch is destroyed by the solve, which would leave the plain pointer dangling; the Ref
  // tests false instead.
  engine::Ref<engine::GameObject> latchRef(latch);
  ASSERT_FALSE(ColliderOn(piece.win));

  SetRightDate();

  EXPECT_TRUE(CalendarManager::Solved);
  EXPECT_TRUE(SaveSystem::GetBool("01.Calendar", false));
  const std::vector<std::string> events = Events();
  const auto chime = std::find(events.begin(), events.end(), "event_chimes@CalendarManager");
  ASSERT_NE(chime, events.end());
  // The wheel sound has to come directly after the chime, so there must be an event behind it
  // before the iterator is read.
  ASSERT_NE(chime + 1, events.end());
  EXPECT_EQ(*(chime + 1), "_01clockshop_calendar_wheel_half@CalendarManager");
  EXPECT_EQ(std::count(events.begin(), events.end(), "event_chimes@CalendarManager"), 1);
  EXPECT_TRUE(piece.door->isAnimating);
  EXPECT_TRUE(ColliderOn(piece.win));
  EXPECT_FALSE(ColliderOn(piece.marker->gameObject()));
  EXPECT_FALSE(latchRef) << "the redundant objects go";
  EXPECT_TRUE(ManagerGone());

  StepSeconds(2.1f);
  EXPECT_NEAR(piece.door->transform()->localEulerAngles().y, DragCalendarDoor::kOpenAngle, 1e-3f);
  // The marker can no longer be grabbed.
  Press(At(piece.marker->transform()->position()));
  EXPECT_FALSE(piece.marker->isActive);
  Release();
}

TEST_F(CalendarTest, AWrongWeekdayKeepsItShutUntilTheWheelStandsOnFriday) {
  OpenCalendar();
  TapDrum(2);
  // The seven weekdays are 360 / 7, about 51.4 degrees, apart. Stopping one short of Friday leaves
  // only the drum counted; the later circle of 51.4 degrees adds the missing step and brings the
  // count to two.
  Circle(piece.weekday, CalendarLayout::kFridayAngle - 360.0f / 7);  // Thursday
  DragMarkerTo(CalendarLayout::kRightDay);
  StepFrames(2);
  EXPECT_TRUE(CalendarManager::dayCorrect);
  EXPECT_EQ(piece.manager->yearNo, 1) << "only the drum's reader holds its peg";
  EXPECT_FALSE(CalendarManager::Solved);

  Circle(piece.weekday, 360.0f / 7);
  StepFrames(2);
  EXPECT_TRUE(CalendarManager::Solved);
}

TEST_F(CalendarTest, ADateTriggerCountsItsTagOnlyWhileTheWheelRests) {
  OpenCalendar();
  TapDrum(2);
  EXPECT_EQ(piece.manager->yearNo, 1);
  const engine::Vector3 rest = piece.drumReader->transform()->position();

  // Held, the reader stands back two units and lets go of the peg.
  const engine::Vector2 p = ColliderOnScreen(piece.drum);
  Press(p);
  Hold(2, p);
  EXPECT_NEAR(piece.drumReader->transform()->position().z, rest.z - 2, 1e-4f);
  EXPECT_EQ(piece.manager->yearNo, 0);
  Release();
  StepFrames(2);
  EXPECT_NEAR(piece.drumReader->transform()->position().z, rest.z, 1e-4f);
  // An unmoved press is a tap: a month back, off November.
  StepSeconds(0.3f);
  EXPECT_EQ(piece.manager->yearNo, 0);
  // With the two taps at the start and the unmoved press, these make 14 steps. That is one full
  // round of 12 and the same two steps back to XI.
  TapDrum(11);
  EXPECT_EQ(piece.manager->yearNo, 1) << "round again to XI";
}

// yearNo, dayCorrect, solves.
class ExactlyTwoTest : public CalendarTest,
                       public ::testing::WithParamInterface<std::tuple<int, bool, bool>> {};

// Writes the count and the day straight into the manager, bypassing the wheels. Three with the
// right day must not solve: the manager wants exactly two, not at least two.
TEST_P(ExactlyTwoTest, OnlyTwoSatisfiedTriggersWithTheRightDaySolve) {
  const auto [count, day, solves] = GetParam();
  OpenCalendar();
  piece.manager->yearNo = count;
  CalendarManager::dayCorrect = day;
  StepFrames(2);
  EXPECT_EQ(CalendarManager::Solved, solves);
  EXPECT_EQ(ManagerGone(), solves);
  EXPECT_EQ(piece.door->isAnimating, solves);
}

INSTANTIATE_TEST_SUITE_P(Counts, ExactlyTwoTest,
                         ::testing::Values(std::tuple{2, true, true}, std::tuple{3, true, false},
                                           std::tuple{1, true, false}, std::tuple{2, false, false},
                                           std::tuple{0, true, false}));

TEST_F(CalendarTest, ASolvedCalendarStartsOpenWithoutChimeOrSave) {
  // Saving is switched on here, so the missing save entry at the end shows that restoring a solved
  // calendar writes nothing, not that saving was off.
  MainMenu::Load = true;
  CalendarManager::Solved = true;
  OpenCalendar();
  StepFrames(1);
  EXPECT_TRUE(ManagerGone());
  EXPECT_TRUE(ColliderOn(piece.win));
  EXPECT_FALSE(ColliderOn(piece.marker->gameObject()));
  EXPECT_FALSE(piece.door->isAnimating) << "the door restores itself, without the sequence";
  EXPECT_NEAR(piece.door->transform()->localEulerAngles().y, DragCalendarDoor::kOpenAngle, 1e-3f);
  EXPECT_NEAR(piece.drum->transform()->localEulerAngles().z, CalendarLayout::kSolvedDrumAngle,
              1e-3f);
  EXPECT_EQ(piece.marker->transform()->position(), Day(DragCalendarMarker::kSolvedDay)->position());
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(SaveSystem::GetBool("01.Calendar", false)) << "nothing new to save";
}

TEST_F(CalendarTest, TriggerDateCountsOnlyItsOwnTag) {
  OpenCalendar();
  TapDrum(2);
  ASSERT_EQ(piece.manager->yearNo, 1);
  // A collider of another tag at the reader counts nothing; one of its own tag does, for
  // as long as it stays.
  auto stray = [&](const char* name, const char* tag) {
    engine::GameObject* go = Make(name);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->size = {0.05f, 0.05f, 0.05f};
    // Parked far from the reader, so that a stray counts only once it is moved there. Moving it
    // away again later tests that the count drops on leaving: 1, 1, 2, 1.
    go->transform()->SetPosition({50, 50, 50});
    return go->transform();
  };
  engine::Transform* other = stray("Other", "C2");
  engine::Transform* own = stray("Own", "C1");
  const engine::Vector3 reader = piece.drumReader->transform()->position();
  other->SetPosition(reader);
  StepFrames(2);
  EXPECT_EQ(piece.manager->yearNo, 1);
  own->SetPosition(reader);
  StepFrames(2);
  EXPECT_EQ(piece.manager->yearNo, 2);
  own->SetPosition({50, 50, 50});
  other->SetPosition({50, 50, 50});
  StepFrames(2);
  EXPECT_EQ(piece.manager->yearNo, 1);
}

}  // namespace
}  // namespace game::testing
