#include "framework/cameras/move_camera_swipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"
#include "framework/rooms/hub.h"
#include "puzzles/ticket_booth.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// Records the directions handed to it instead of saving them.
class RecordingHub : public Hub {
 public:
  int startDir = 0;
  std::vector<int> dirs;
  void SetFacingDir(int dir) override { dirs.push_back(dir); }
  int GetFacingDir() override { return startDir; }
};

class MoveCameraSwipeTest : public ControllTest {
 protected:
  void Build(int startDir) {
    hub = Make("Hub")->AddComponent<RecordingHub>();
    hub->startDir = startDir;
    clock = Make("HubClock")->AddComponent<Clock>();
    GameObject* turner = Make("Turner");
    turner->SetActive(false);  // the scene's references are in place before it wakes
    swipe = turner->AddComponent<MoveCameraSwipe>();
    swipe->hub = hub;
    swipe->clock = clock;
    turner->SetActive(true);
    StepFrames(1);
  }

  // A swipe that turns the aim by `degrees` (positive is a finger moving left), then
  // time for the snap to settle.
  void Swipe(float degrees) {
    const float dx = -degrees / (50.0f * Controll::AspectXAdjust()) * 1920.0f;
    const Vector2 from{degrees > 0 ? 1900.0f : 20.0f, 540};
    Press(from);
    events.clear();
    for (int i = 0; i < 20 && events.empty(); ++i) Hold(1, from);
    ASSERT_EQ(events, std::vector<std::string>{"swipeStart"});
    constexpr int kSteps = 4;  // each step well under half a turn
    for (int i = 1; i <= kSteps; ++i) Hold(1, {from.x + dx * i / kSteps, from.y});
    Release();
    StepSeconds(4);
  }

  RecordingHub* hub = nullptr;
  Clock* clock = nullptr;
  MoveCameraSwipe* swipe = nullptr;
};

TEST(MoveCameraSwipeSnap, RoundsToTheNearestDivisionWithHalvesToEven) {
  struct Case {
    float in;
    int divider;
    float out;
  };
  for (Case c :
       {Case{45, 4, 0}, Case{135, 4, 180}, Case{44, 4, 0}, Case{46, 4, 90}, Case{-45, 4, 0},
        Case{-136, 4, -180}, Case{400, 4, 360}, Case{15, 12, 0}, Case{16, 12, 30}}) {
    EXPECT_FLOAT_EQ(MoveCameraSwipe::SnapAngle(c.in, c.divider), c.out) << c.in << "/" << c.divider;
  }
}

TEST_F(MoveCameraSwipeTest, TheHubClockStartsAtTheSavedDirection) {
  Build(7);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 630.0f);
  EXPECT_NEAR(swipe->transform()->localEulerAngles().y, 270.0f, 1e-3f);
  EXPECT_TRUE(hub->dirs.empty()) << "no direction change, no save";
}

TEST_F(MoveCameraSwipeTest, ASwipeSnapsBackOrOnToAQuarter) {
  struct Case {
    float swiped;
    float turned;
  };
  for (Case c :
       {Case{8, 0}, Case{-8, 0}, Case{30, 90}, Case{-30, -90}, Case{100, 90}, Case{-100, -90}}) {
    SCOPED_TRACE(c.swiped);
    Build(4);  // clock at one o'clock, clear of the wrap
    Swipe(c.swiped);
    EXPECT_NEAR(clock->minuteAngle, 360.0f + c.turned, 0.05f);
    EXPECT_NEAR(swipe->aimAngle, c.turned, 1e-3f);
    EXPECT_FALSE(swipe->turning);
    const std::vector<int> expected =
        c.turned == 0 ? std::vector<int>{} : std::vector<int>{c.turned > 0 ? 5 : 3};
    EXPECT_EQ(hub->dirs, expected);
    hub->gameObject()->SetActive(false);
    swipe->gameObject()->SetActive(false);
  }
}

TEST_F(MoveCameraSwipeTest, AFullTurnMovesTheClockOneHourAndSavesEachQuarter) {
  Build(0);
  for (int i = 0; i < 4; ++i) Swipe(30);
  EXPECT_NEAR(clock->minuteAngle, 360.0f, 0.05f);
  EXPECT_NEAR(Mathf::DeltaAngle(swipe->transform()->localEulerAngles().y, 0.0f), 0.0f, 0.05f);
  EXPECT_EQ(hub->dirs, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MoveCameraSwipeTest, EachSnapLeavesTheClockExactlyOnItsQuarter) {
  Build(4);
  float expected = 360;  // one o'clock
  int snaps = 0;
  // Exactly, not near: rounding must not add up over the turns.
  auto quarter = [&](float swiped) {
    Swipe(swiped);
    ++snaps;
    expected = Mathf::Repeat(expected + (swiped > 0 ? 90.0f : -90.0f), Clock::kTwelveHours);
    return clock->minuteAngle == expected;
  };
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(quarter(30)) << "snap " << snaps << ": " << clock->minuteAngle;
    ASSERT_TRUE(quarter(-30)) << "snap " << snaps << ": " << clock->minuteAngle;
  }
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(quarter(30)) << "snap " << snaps;  // two full turns
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(quarter(-30)) << "snap " << snaps;
  // Sixty turns one way, round the dial five times: the turning angle grows large enough
  // that the view stalls short of the aim by more than the landing margin.
  for (int i = 0; i < 240; ++i) ASSERT_TRUE(quarter(30)) << "snap " << snaps;
  EXPECT_EQ(clock->minuteAngle, 360.0f) << "five times round the dial: back at one o'clock";
  EXPECT_NEAR(Mathf::DeltaAngle(swipe->transform()->localEulerAngles().y, 0.0f), 0.0f, 1e-4f);
  EXPECT_EQ(swipe->facingDir, 4);
}

TEST_F(MoveCameraSwipeTest, TheTwelfthTurnWrapsTheDirectionFromFortyEightToZero) {
  Build(47);
  Swipe(30);
  Swipe(30);
  EXPECT_NEAR(clock->minuteAngle, 90.0f, 0.05f);
  EXPECT_EQ(hub->dirs, (std::vector<int>{48, 0, 1}));
}

TEST_F(MoveCameraSwipeTest, NoTurningWhileTheTicketBoothIsZoomedIn) {
  Build(4);
  TicketBooth::ZoomedIn = true;
  Swipe(100);
  TicketBooth::ZoomedIn = false;
  EXPECT_FALSE(swipe->turning);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 360.0f);
  EXPECT_TRUE(hub->dirs.empty());
}

TEST_F(MoveCameraSwipeTest, ASwipeEndingOnAQuarterLeavesTheAimThere) {
  Build(4);
  // The finger rests for the whole swipe, so it ends on the quarter it began on; the
  // release frame has no time, where a snap dividing by its change would turn NaN.
  Press({1900, 540});
  for (int i = 0; i < 20 && !swipe->turning; ++i) Hold(1, {1900, 540});
  ASSERT_TRUE(swipe->turning);
  InputDriver::Release();
  StepFrames(2, 0.0f);
  EXPECT_FALSE(swipe->turning);
  EXPECT_EQ(swipe->aimAngle, 0.0f);
  StepSeconds(1);
  EXPECT_EQ(swipe->aimAngle, 0.0f);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 360.0f);
  EXPECT_TRUE(hub->dirs.empty());
}

TEST_F(MoveCameraSwipeTest, ANewSwipeTakesOverFromTheSnap) {
  Build(4);
  Press({1900, 540});
  for (int i = 0; i < 20 && !swipe->turning; ++i) Hold(1, {1900, 540});
  Hold(1, {1900 - 60.0f / (50.0f * Controll::AspectXAdjust()) * 1920.0f, 540});
  Release();
  StepFrames(4);  // the snap toward 90 is under way
  const float aimThen = swipe->aimAngle;
  ASSERT_GT(aimThen, 60.0f);
  ASSERT_LT(aimThen, 90.0f);
  Press({960, 540});
  for (int i = 0; i < 20 && !swipe->turning; ++i) Hold(1, {960, 540});
  ASSERT_TRUE(swipe->turning);
  const float aimAtStart = swipe->aimAngle;
  StepFrames(16);  // the finger rests: the aim stays where the new swipe caught it
  EXPECT_FLOAT_EQ(swipe->aimAngle, aimAtStart);
  Release();
}

TEST_F(MoveCameraSwipeTest, SteadyTurningFramesDoNotAllocate) {
  Build(4);
  Press({1900, 540});
  for (int i = 0; i < 20 && !swipe->turning; ++i) Hold(1, {1900, 540});
  ASSERT_TRUE(swipe->turning);
  hub->dirs.reserve(8);
  std::size_t allocations = 0;
  for (int i = 1; i <= 90; ++i) {
    Hold(1, {1900.0f - 20.0f * i, 540});
    test::AllocationScope scope;
    swipe->Update();  // the engine's own frame work is not this component's
    allocations += scope.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_FALSE(hub->dirs.empty()) << "the turn crossed a quarter on the way";
  Release();
}

}  // namespace
}  // namespace game::testing
