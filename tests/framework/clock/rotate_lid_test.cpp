/*
 * Plays a finger against one RotateLid and checks the angle it reaches, the sounds it posts and
 * when it holds back the camera swipe. The fixture sets the lid up and lets it start; a test then
 * presses, drags and releases, and the lid takes this in as frames pass. Aim and pose are
 * separate: aimAngle follows the finger, while the transform catches up over time, so pose checks
 * come after some stepped time. Sounds are read from the audio calls recorded since the last
 * ClearCalls.
 */
#include "framework/clock/rotate_lid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// A closed lid (local y 180) under the screen's centre that opens up to 300.
class RotateLidTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    SisterSet::SetBrenna(true);
    AudioManager::Instance();
    BoxCollider* box = Box("Lid", "CastOrder0", {0, 0, 0});
    box->transform()->SetLocalEulerAngles({0, 180, 0});
    box->gameObject()->SetActive(false);  // the scene's values are in place before it starts
    lid = box->gameObject()->AddComponent<RotateLid>();
    lid->minAng = 180;
    lid->maxAng = 300;
    lid->closedAngle = 200;
    lid->speed = 10;
    box->gameObject()->SetActive(true);
    // The lid has its first frame before the recorded calls are dropped, so a test's sound list
    // holds only what the test itself caused.
    StepFrames(1);
    engine::Aurix::ClearCalls();
  }

  float LocalY() const { return lid->transform()->localEulerAngles().y; }
  float WorldY() const { return lid->transform()->eulerAngles().y; }
  // Sideways in steps small enough that the lid forbids the camera swipe before the
  // input service could call it a long one.
  void DragTo(float x) {
    // min and max give x itself as the last step, so the float comparison does end the loop: 50
    // pixels go as 20, 20 and 10.
    float at = Input::mousePosition().x;
    while (at != x) {
      at = x > at ? std::min(x, at + 20) : std::max(x, at - 20);
      Hold(1, {at, kCenter.y});
    }
  }
  // Pixels of horizontal travel that turn the aim by `degrees`.
  static float Px(float degrees) { return degrees * 1920.0f / -150.0f; }

  std::vector<std::string> LidSounds() const {
    std::vector<std::string> out;
    for (const std::string& e : soundtest::PostedEvents()) {
      if (e.rfind("intr_", 0) == 0) out.push_back(e);
    }
    return out;
  }

  RotateLid* lid = nullptr;
};

TEST_F(RotateLidTest, ADragPastTheLimitStopsThereAndTheWayBackMovesAtOnce) {
  Press(kCenter);
  EXPECT_TRUE(lid->isActive);
  // From 180, a drag of 160 degrees asks for 340, 40 past maxAng. If that excess were kept, the 10
  // degrees back would still leave the aim beyond the limit; 290 shows that it is dropped.
  DragTo(kCenter.x + Px(160));
  StepSeconds(1);
  EXPECT_FLOAT_EQ(lid->aimAngle, 300.0f);
  EXPECT_NEAR(LocalY(), 300.0f, 0.05f);
  DragTo(kCenter.x + Px(160) - Px(10));
  EXPECT_NEAR(lid->aimAngle, 290.0f, 1e-3f);
  StepSeconds(1);
  EXPECT_NEAR(LocalY(), 290.0f, 0.05f);
  Release();
  EXPECT_FALSE(lid->isActive);
}

TEST_F(RotateLidTest, SidewaysTravelPastThreeMillimetresForbidsSwipingUntilTheRelease) {
  Press(kCenter);
  // At 12 pixels a millimetre 36 is the limit itself and 37 the first whole pixel past it. The 40
  // pixels of height are also more than 3 mm, so the sideways part alone must be what counts.
  Hold(1, {kCenter.x - 20, kCenter.y + 20});
  Hold(1, {kCenter.x - 36, kCenter.y + 40});  // exactly 3 mm sideways
  EXPECT_FALSE(lid->SwipingIsForbidden());
  Hold(1, {kCenter.x - 37, kCenter.y + 40});
  EXPECT_TRUE(lid->SwipingIsForbidden());
  EXPECT_EQ(Controll::swipeForbid.get(), static_cast<IForbidSwiping*>(lid));
  Hold(1, kCenter);
  EXPECT_TRUE(lid->SwipingIsForbidden()) << "kept for the rest of the press";
  Release();
  EXPECT_FALSE(lid->SwipingIsForbidden());
}

TEST_F(RotateLidTest, BothSistersHearTheSameLidSounds) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    engine::Aurix::ClearCalls();
    Press(kCenter);
    Hold(2, {kCenter.x + 100, kCenter.y});
    Release();
    EXPECT_EQ(LidSounds(),
              (std::vector<std::string>{"intr_press_iso@Lid", "intr_release_iso@Lid"}));
  }
}

TEST_F(RotateLidTest, ATapRattlesOnlyBelowTheClosedAngle) {
  struct Case {
    float closedAngle;
    bool rattles;
  };
  // The lid rests at 180. Only a closedAngle above that makes it rattle, so the equal case belongs
  // to the quiet ones.
  for (Case c : {Case{181, true}, Case{180, false}, Case{100, false}}) {
    SCOPED_TRACE(c.closedAngle);
    lid->closedAngle = c.closedAngle;
    Press(kCenter);
    Release();  // the routine's first pose lands in this frame
    float peak = 0;
    for (int i = 0; i < 16; ++i) {
      StepFrames(1);
      peak = std::max(peak, engine::Mathf::DeltaAngle(180.0f, WorldY()));
    }
    EXPECT_NEAR(peak, c.rattles ? 8.0f : 0.0f, c.rattles ? 0.3f : 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(180.0f, WorldY()), 0.0f, 0.3f) << "back at rest";
    EXPECT_NEAR(lid->closedLid, 180.0f, 1e-3f);
  }
}

TEST_F(RotateLidTest, ALongVerticalSwipeEndsTheDragWithoutARattle) {
  // With the rest angle of 180 below 360 a tap would rattle here, so the still pose further down
  // is owed to the swipe and not to the angle.
  lid->closedAngle = 360;
  Press(kCenter);
  for (int i = 1; i <= 6; ++i) Hold(1, {kCenter.x, kCenter.y + 30.0f * i});  // 15 mm up
  EXPECT_TRUE(Controll::SwipedALot);
  EXPECT_FALSE(lid->isActive);
  EXPECT_EQ(LidSounds(), (std::vector<std::string>{"intr_press_iso@Lid", "intr_release_iso@Lid"}));
  StepFrames(4);
  EXPECT_NEAR(WorldY(), 180.0f, 1e-3f);
  Hold(3, {kCenter.x + Px(40), kCenter.y});
  StepSeconds(1);
  EXPECT_NEAR(LocalY(), 180.0f, 1e-3f) << "the finger no longer drives the lid";
  Release();
}

TEST_F(RotateLidTest, TheStorySwingsEndTheLidsControl) {
  struct Case {
    float startY;
    bool closeMe;
    float endY;
    bool stillEnabled;
  };
  for (Case c : {Case{180, false, 330, false}, Case{279, false, 330, false},
                 Case{280, false, 280, true}, Case{300, true, 180, false}}) {
    SCOPED_TRACE(c.startY);
    // The case before may have disabled the lid. Angle, aim and transform are set together so that
    // no old aim pulls the lid off its start pose, and maxAng goes up so that 330 lies in range.
    lid->SetEnabled(true);
    lid->maxAng = 360;
    lid->angle = lid->aimAngle = c.startY;
    lid->transform()->SetLocalEulerAngles({0, c.startY, 0});
    c.closeMe ? lid->CloseMe() : lid->OutOfTheWay();
    // The two waits bracket the swing: still under way after 1.1 seconds, finished by 2.4.
    StepSeconds(1.1f);
    if (c.startY != c.endY) {
      EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(LocalY(), c.endY)), 1.0f) << "still swinging";
    }
    StepSeconds(1.3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(LocalY(), c.endY), 0.0f, 1e-3f);
    EXPECT_EQ(lid->enabled(), c.stillEnabled);
    engine::Aurix::ClearCalls();
    Press(kCenter);
    Release();
    EXPECT_EQ(LidSounds().empty(), !c.stillEnabled) << "a disabled lid takes no taps";
  }
}

TEST_F(RotateLidTest, SteadyDragFramesDoNotAllocate) {
  Press(kCenter);
  DragTo(kCenter.x - 40);
  std::size_t allocations = 0;
  // The drag ends 840 pixels to the left, about 66 degrees on from 180 and short of the limit of
  // 300, so the lid has turning to do in the frames measured.
  for (int i = 1; i <= 40; ++i) {
    Hold(1, {kCenter.x - 40 - 20.0f * i, kCenter.y});
    test::AllocationScope scope;
    lid->Update();  // the engine's own frame work is not this component's
    allocations += scope.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GT(lid->aimAngle, 180.0f);
  Release();
}

}  // namespace
}  // namespace game::testing
