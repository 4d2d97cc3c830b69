/*
 * Checks a WindUpClock, a part that wiggles when tapped and turns when dragged, against a fake
 * IIntroTime that says whether the time is right. Success is reported in two ways, by a press that
 * ends near where it began and by a turn that goes far enough, and the fake counts both. The turn
 * runs on after the release, so tests that look at the angle, the ticks or a late report wait a
 * second first. The fixture clears the recorded audio calls once the part has started.
 */
#include "framework/clock/wind_up_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_wheel.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// Answers the time test as told and counts the reports of success.
class FakeIntro : public engine::Component, public IIntroTime {
 public:
  bool right = false;
  // A count and not a flag, because a tap has to report exactly once, while a turn or a swipe back
  // to the start need only report at least once.
  int solved = 0;
  bool ItsTheRightTime() const override { return right; }
  void ClockIsSolved() override { ++solved; }
};

// The winding part under the screen's centre, its wiggle swinging 10 degrees about z.
class WindUpClockTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    SisterSet::SetBrenna(true);
    AudioManager::Instance();
    intro = Make("Intro")->AddComponent<FakeIntro>();
    BoxCollider* box = Box("Winder", "CastOrder0", {0, 0, 0});
    winder = box->gameObject()->AddComponent<WindUpClock>();
    winder->speed = 10;
    winder->introMan = intro;
    winder->toAnchor = {0, 0, 10};
    StepFrames(1);
    engine::Aurix::ClearCalls();
  }

  // Sideways in steps small enough that the part forbids the camera swipe before the
  // input service could call it a long one.
  void DragBy(float px) {
    // The way is measured from where the finger is now, so the press has to come first. The last
    // step is clamped to the target itself, which lets the loop end.
    const float to = Input::mousePosition().x + px;
    float at = Input::mousePosition().x;
    while (at != to) {
      at = to > at ? std::min(to, at + 20) : std::max(to, at - 20);
      Hold(1, {at, Input::mousePosition().y});
    }
  }
  static float Px(float degrees) { return degrees * 1920.0f / -150.0f; }

  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const std::string& e : soundtest::PostedEvents()) {
      if (e.rfind("intr_", 0) == 0) out.push_back(e);
    }
    return out;
  }
  float WiggleZ() const {
    return engine::Mathf::DeltaAngle(0, winder->transform()->localEulerAngles().z);
  }

  FakeIntro* intro = nullptr;
  WindUpClock* winder = nullptr;
};

TEST_F(WindUpClockTest, ATapWigglesAndSolvesOnlyAtTheRightTime) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    intro->right = right;
    intro->solved = 0;
    Press(kCenter);
    // 30 pixels are 2.5 mm. That is past the twenty at which the part begins to turn, and it still
    // counts as a tap.
    Hold(1, {kCenter.x + 30, kCenter.y});  // within 3 mm
    Release();
    EXPECT_EQ(intro->solved, right ? 1 : 0);
    float peak = 0;
    for (int i = 0; i < 16; ++i) {
      // Sampled before the frame is stepped, so the pose the release left behind is part of the
      // peak too.
      peak = std::max(peak, WiggleZ());
      StepFrames(1);
    }
    EXPECT_NEAR(peak, 10.0f, 0.5f);
    EXPECT_NEAR(WiggleZ(), 0.0f, 1e-3f) << "the wiggle has ended";
  }
}

TEST_F(WindUpClockTest, TheSoundsFollowTheSister) {
  struct Case {
    bool brenna;
    std::vector<std::string> sounds;
  };
  for (const Case& c : {Case{true, {"intr_press_bre@Winder", "intr_release_bre@Winder"}},
                        Case{false, {"intr_press_iso@Winder", "intr_release_iso@Winder"}}}) {
    SisterSet::SetBrenna(c.brenna);
    engine::Aurix::ClearCalls();
    Press(kCenter);
    Release();
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(WindUpClockTest, AQuarterTurnSolvesOnlyOnceTheTimeWasFoundRight) {
  struct Case {
    bool right;
    float degrees;
    bool solves;
  };
  // A quarter turn is 90 degrees: 95 is enough in either direction and 80 is not. When the time is
  // wrong, even 200 degrees report nothing.
  for (Case c : {Case{true, 95, true}, Case{true, -95, true}, Case{true, 80, false},
                 Case{false, 95, false}, Case{false, -200, false}}) {
    SCOPED_TRACE(c.degrees);
    intro->right = c.right;
    intro->solved = 0;
    Press(kCenter);
    DragBy(Px(c.degrees));
    Release();
    StepSeconds(1);
    EXPECT_EQ(intro->solved > 0, c.solves);
    if (c.right) {
      EXPECT_NEAR(std::abs(winder->ang), std::abs(c.degrees), 0.5f)
          << "counted after the release too";
    }
    // The drag leaves the pointer far out (95 degrees are 1216 pixels), so it returns to the
    // centre and a frame passes before the next case presses.
    InputDriver::Move(kCenter);
    StepFrames(1);
  }
}

TEST_F(WindUpClockTest, ThePartWaitsTwentyPixelsThenForbidsSwipingAfterThreeMillimetres) {
  Press(kCenter);
  Hold(1, {kCenter.x + 19, kCenter.y});
  EXPECT_FLOAT_EQ(winder->aimAngle, 0.0f);
  // At 20 pixels the aim goes straight from 0 to -1.5625 degrees: the wait delays the turn but is
  // not subtracted from it.
  Hold(1, {kCenter.x + 20, kCenter.y});
  EXPECT_NEAR(winder->aimAngle, 20 * -150.0f / 1920.0f, 1e-4f) << "the whole way from the press";
  Hold(1, {kCenter.x + 36, kCenter.y});
  EXPECT_FALSE(winder->SwipingIsForbidden());
  Hold(1, {kCenter.x + 37, kCenter.y});
  EXPECT_TRUE(winder->SwipingIsForbidden());
  EXPECT_EQ(Controll::swipeForbid.get(), static_cast<IForbidSwiping*>(winder));
  Hold(1, {kCenter.x + 20, kCenter.y});
  EXPECT_TRUE(winder->SwipingIsForbidden()) << "for the rest of the press";
  Release();
  EXPECT_FALSE(winder->SwipingIsForbidden());
  EXPECT_FALSE(winder->isActive);
}

TEST_F(WindUpClockTest, ALongCameraSwipeCountsAsTheEndOfThePressWhileItLasts) {
  intro->right = true;
  Press(kCenter);
  // The lid lets go on such a swipe, but this part stays active. The end of the press is judged by
  // the distance from its start, so nothing is reported 180 pixels up, and the report comes once
  // the finger is back while the swipe still lasts.
  for (int i = 1; i <= 6; ++i) Hold(1, {kCenter.x, kCenter.y + 30.0f * i});  // 15 mm up
  ASSERT_TRUE(Controll::SwipedALot);
  EXPECT_EQ(intro->solved, 0) << "away from the press point";
  for (int i = 5; i >= 0; --i) Hold(1, {kCenter.x, kCenter.y + 30.0f * i});
  EXPECT_GT(intro->solved, 0) << "back at the press point, the finger still down";
  EXPECT_TRUE(winder->isActive);
  Release();
  EXPECT_FALSE(winder->isActive);
}

TEST_F(WindUpClockTest, TheTurnFeedsTheSoundWheelUnlessTickingIsOff) {
  SoundWheel* wheel = winder->gameObject()->AddComponent<SoundWheel>();
  wheel->brennaSound = "wind_tick";
  winder->SetEnabled(false);
  winder->SetEnabled(true);  // finds the wheel
  for (bool tick : {true, false}) {
    SCOPED_TRACE(tick);
    winder->tick = tick;
    // The frame before ClearCalls keeps anything left from the last pass out of this count. The
    // fake still answers false here, so the ticks do not depend on the right time.
    StepFrames(1);
    engine::Aurix::ClearCalls();
    Press(kCenter);
    DragBy(Px(100));
    Release();
    StepSeconds(1);
    const auto events = soundtest::PostedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "wind_tick@Winder"), tick ? 3 : 0);
  }
}

TEST_F(WindUpClockTest, SteadyDragFramesDoNotAllocate) {
  intro->right = true;
  Press(kCenter);
  DragBy(-40);
  std::size_t allocations = 0;
  // The drag ends 840 pixels to the left, about 66 degrees. That is less than the 80 shown above
  // not to solve, so the turn itself brings no report into the frames measured.
  for (int i = 1; i <= 40; ++i) {
    Hold(1, {kCenter.x - 40 - 20.0f * i, kCenter.y});
    test::AllocationScope scope;
    winder->Update();  // the engine's own frame work is not this component's
    winder->LateUpdate();
    allocations += scope.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GT(winder->ang, 0.0f);
  Release();
}

}  // namespace
}  // namespace game::testing
