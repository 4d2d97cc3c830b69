/*
 * Turns the crank of the jack-in-the-box with a simulated finger and checks what follows: the
 * knob's direction, the progress of the combination, the melody parts and the return to rest.
 * OpenHouse() loads a new scene, so it also fetches the handle, the axle and the screen radius
 * again. A test then grabs the knob, leads it along arcs with Circle() and releases; a new grab
 * always starts the combination from nothing.
 */
#include "levels/level1/jack_handle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "framework/input/cut_scene.h"
#include "levels/level1/jack_box.h"
#include "tests/levels/level1/house_fixture.h"

namespace game::testing {
namespace {

// The crank of the house's jack-in-the-box, turned through the main camera: the knob rests
// at 45 degrees (up and right of the axle), the pins stand at 0, 90, 180 and 270.
class JackHandleTest : public HouseTest {
 protected:
  void OpenHouse(bool solved = false) {
    Open(true, solved);
    handle = InBox("Crank")->GetComponent<JackHandle>();
    axle = InBox("Axle")->transform()->position();
    // The screen distance, in pixels, of 0.6 units at the axle's depth. Taking it through the
    // camera lets the tests convert back: twice the radius is 1.2 units.
    radius = At(axle + Vector3(0.6f, 0, 0)).x - At(axle).x;
  }
  // The knob's direction about the axle, degrees counterclockwise from right.
  float CrankDegrees() const {
    // atan2 yields -180 to 180 and Repeat brings that into 0 to 360, so a knob pointing straight
    // down reads 270 instead of -90.
    const Vector3 up = handle->transform()->up();
    return Mathf::Repeat(std::atan2(up.y, up.x) * Mathf::Rad2Deg, 360);
  }
  void Grab(float degrees = 45) { Press(Around(axle, degrees, radius)); }

  JackHandle* handle = nullptr;
  Vector3 axle;
  float radius = 0;
};

TEST_F(JackHandleTest, AGrabOnTheKnobFollowsTheFingerRoundTheAxle) {
  OpenHouse();
  // Set by hand so that the reset to 0 at the grab can be seen.
  InBox()->GetComponent<JackBox>()->pick = 2;
  Grab();
  EXPECT_TRUE(handle->touching());
  EXPECT_EQ(EventsOf("Crank"), std::vector<std::string>{"intr_press_bre"});
  EXPECT_EQ(InBox()->GetComponent<JackBox>()->pick, 0) << "a grab starts the combination over";
  for (float to : {100.0f, 20.0f, 200.0f}) {
    SCOPED_TRACE(to);
    // The arc ends with 20 still frames, which gives the crank time to catch up with the finger
    // before its angle is read.
    Circle(axle, CrankDegrees(), to, radius);
    EXPECT_NEAR(CrankDegrees(), to, 0.5f);
  }
  Release();
}

TEST_F(JackHandleTest, TheGrabColliderSpansTheDrawnKnob) {
  OpenHouse();
  const Vector3 a = InBox("Crank/A")->transform()->position();
  const Vector3 b = InBox("Crank/B")->transform()->position();
  GameObject* grab = handle->grabObject();
  ASSERT_NE(grab, nullptr);
  EXPECT_EQ(grab->name(), "HandleColl");
  // The collider is a sibling of the handle, not its child, so the crank's rotation does not carry
  // it along by itself.
  EXPECT_EQ(grab->transform()->parent(), handle->transform()->parent());
  EXPECT_LT(Vector3::Distance(grab->transform()->position(), (a + b) * 0.5f), 1e-4f);
  EXPECT_NEAR(grab->transform()->localScale().x, 2 * Vector3::Distance(a, b), 1e-4f);
  // The centre the finger is measured from is the axle.
  EXPECT_LT(Vector3::Distance(InBox("RefPlane")->transform()->position(), axle), 1e-4f);
}

TEST_F(JackHandleTest, TheCombinationOpensTheBoxOnlyWithinOneGrab) {
  // Each grab sweeps the knob from rest by the turns listed (degrees, counterclockwise
  // positive), then lets go.
  struct Case {
    std::string what;
    std::vector<std::vector<float>> grabs;
    bool opens;
  };
  // From 45, +270 ends at 315 and passes the pins at 90, 180 and 270; -180 ends at 135 and passes
  // two; +90 ends at 225 and passes one. The clue is thus three pins one way, two back, one
  // forward. In the last case -270 passes three on the way back, which breaks it.
  const std::vector<Case> cases{
      {"the clue's moves in one grab", {{270, -180, 90}}, true},
      {"into a pin's cone and back out on the same side counts nothing",
       {{270, -60, 60, -180, 90}},
       true},
      {"the same moves over two grabs", {{270, -180}, {180}}, false},
      {"one pin too many", {{270, -270, 180}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenHouse();
    for (const std::vector<float>& grab : c.grabs) {
      Grab(CrankDegrees());
      float from = CrankDegrees();
      for (float sweep : grab) {
        Circle(axle, from, from + sweep, radius);
        // Added up from the planned sweeps instead of read from the crank, so a small lag in one
        // sweep does not shift the next.
        from += sweep;
      }
      Release();
      // Time for the knob to return before the next grab: from 135 it has 90 degrees to go, 0.375
      // s at 240 a second.
      StepSeconds(1);
    }
    EXPECT_EQ(JackBox::Solved, c.opens);
    EXPECT_GE(Count("jib_handle_tick"), 6) << "every pin ticks as the arm comes in";
  }
}

TEST_F(JackHandleTest, TheMelodyPlaysItsPartsAsTheCrankTurns) {
  OpenHouse();
  Grab();
  // Counterclockwise runs the melody forwards, a part each 30 degrees, each posted once.
  Circle(axle, 45, 150, radius);
  // From 45 to 150 is 105 degrees, which passes the part starts at 30, 60 and 90. Going back to 90
  // leaves 45 degrees, inside part 02, so part 03 is heard on the way.
  EXPECT_EQ(EventsOf("Crank"),
            (std::vector<std::string>{"intr_press_bre", "jib_music_box_part_02",
                                      "jib_music_box_part_03", "jib_music_box_part_04"}));
  Aurix::ClearCalls();
  Circle(axle, 150, 90, radius);
  EXPECT_EQ(EventsOf("Crank"),
            (std::vector<std::string>{"jib_music_box_part_03", "jib_music_box_part_02"}))
      << "backwards runs the parts back";
  Aurix::ClearCalls();
  StepSeconds(1);
  EXPECT_TRUE(EventsOf("Crank").empty()) << "a still crank plays nothing new";
  Release();
}

TEST_F(JackHandleTest, LetGoItTurnsBackToRestUnlessTheBoxIsOpen) {
  OpenHouse();
  Grab();
  Circle(axle, 45, 135, radius);
  Release();
  // 90 degrees at 240 a second.
  StepSeconds(0.15f);
  // After 0.15 s it has turned back 36 degrees, to about 99. The next 0.3 s bring the total to
  // 108, more than the 90 needed.
  EXPECT_GT(CrankDegrees(), 50);
  EXPECT_LT(CrankDegrees(), 130);
  StepSeconds(0.3f);
  EXPECT_NEAR(CrankDegrees(), 45, 1e-2f);

  OpenHouse(true);
  Grab();
  Circle(axle, 45, 135, radius);
  Release();
  StepSeconds(1);
  EXPECT_NEAR(CrankDegrees(), 135, 0.5f) << "an open box's crank stays where it is let go";
}

TEST_F(JackHandleTest, ANewGrabStopsTheReturnToRest) {
  OpenHouse();
  Grab();
  Circle(axle, 45, 200, radius);
  Release();
  StepFrames(2);
  const float during = CrankDegrees();
  // The knob is already on its way back from 200, so the press has to aim at its present angle,
  // not at the one where it was released.
  Press(Around(axle, during, radius));
  StepFrames(10);
  EXPECT_NEAR(CrankDegrees(), during, 2) << "held where the finger took it";
  Release();
}

TEST_F(JackHandleTest, NoSpeedOrNoWayBackSnapsToRestAndAFingerOnTheAxleTurnsNothing) {
  struct Case {
    std::string what;
    float resetSpeed;
    float to;
  };
  // One case has no speed and the other no distance to cover, so neither gives a return that can
  // be spread over time.
  for (const Case& c : {Case{"no speed", 0, 135}, Case{"let go at rest", 240, 45}}) {
    SCOPED_TRACE(c.what);
    OpenHouse();
    handle->resetSpeed = c.resetSpeed;
    Grab();
    Circle(axle, 45, c.to, radius);
    Release();
    EXPECT_NEAR(CrankDegrees(), 45, 1e-2f) << "at rest in the frame of the release";
    const Quaternion q = handle->transform()->rotation();
    // A division by the zero speed or distance could leave NaN in the rotation, hence the check of
    // all four components.
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                std::isfinite(q.w));
    // The grab sphere follows the knob a frame later.
    StepFrames(1);
    Grab();
    EXPECT_TRUE(handle->touching());
    Release();
  }

  Grab();
  Circle(axle, 45, 100, radius);
  const Quaternion before = handle->transform()->rotation();
  // RefPlane stands on the axle, so the finger's offset from the centre is zero and has no angle;
  // the crank must keep the turn it has.
  MoveTo(At(InBox("RefPlane")->transform()->position()), 5);
  const Quaternion after = handle->transform()->rotation();
  EXPECT_NEAR(Quaternion::Angle(before, after), 0, 1e-3f) << "no direction, no turn";
  Release();
}

TEST_F(JackHandleTest, AFingerFarFromTheCrankLetsGoWhenTheBoxAsksForIt) {
  OpenHouse();
  handle->fingerDistanceBreak = true;
  handle->breakDistance = 1.5f;
  Grab();
  Circle(axle, 45, 120, radius);
  InBox()->GetComponent<JackBox>()->pick = 3;
  MoveTo(Around(axle, 120, radius * 2));
  EXPECT_TRUE(handle->touching()) << "1.2 units out is within reach";
  // Three times the radius is 1.8 units, beyond the break distance of 1.5, whereas the 1.2 before
  // it was not.
  MoveTo(Around(axle, 120, radius * 3));
  EXPECT_FALSE(handle->touching());
  EXPECT_EQ(InBox()->GetComponent<JackBox>()->pick, 0);
  // The finger is still down here, so the return starts from the lost hold alone. From 120 it
  // covers 75 degrees in about 0.31 s.
  StepSeconds(1);
  EXPECT_NEAR(CrankDegrees(), 45, 1e-2f);
  Release();
}

TEST_F(JackHandleTest, TheShadowFollowsTheCrankAndABlockedPressGrabsNothing) {
  OpenHouse();
  const float z = handle->transform()->localEulerAngles().z;
  EXPECT_NEAR(handle->shadow->GetFloat(JackHandle::Angle), (180 - z) * Mathf::Deg2Rad, 1e-5f);

  CutScene::IsPlaying = true;
  Grab();
  EXPECT_FALSE(handle->touching());
  Release();
}

}  // namespace
}  // namespace game::testing
