/*
 * Taps a lid of two wings and checks that both turn together, sound together and switch the room's
 * back object off until they rest. A tap on either wing drives both through their Left and Right
 * links, so a test may tap one and read the other. A turn lasts a fixed time, and the tests step
 * past it before they read the final angles.
 */
#include "puzzles/click_lid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A lid of two wings either side of the centre that open to 90 degrees about y (left
// wing -90, right wing +90), turning 120 degrees a second, and the room's back object.
class ClickLidTest : public TurnTest {
 protected:
  // The turning rate is ten times `speed` in degrees a second. At 12 a wing needs 90 / 120 = 0.75
  // s, just inside the 0.8 s that a turn lasts.
  void Build(float speed = 12) {
    BuildPiece([&](SceneBuilder& b) {
      SceneNode backNode = b.Object("Back").At({0, -3, 0}).Layer("Default");
      backNode.Add<BoxCollider>();
      back = backNode;
      SceneNode closed = b.Object("Closed");
      SceneNode openL = b.Object("OpenLeft").Rotated({0, -90, 0});
      SceneNode openR = b.Object("OpenRight").Rotated({0, 90, 0});
      for (const char* name : {"LeftWing", "RightWing"}) {
        SceneNode wing = b.Object(name).At({name[0] == 'L' ? -1.0f : 1.0f, 0, 0}).Layer("Default");
        wing.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.8f, 1, 0.2f}; });
        (name[0] == 'L' ? left : right) = wing.Add<ClickLid>([&](ClickLid& l) {
          l.targetOpen = (name[0] == 'L' ? openL : openR)->transform();
          l.targetClosed = closed->transform();
          l.speed = speed;
          l.backButton = back;
        });
      }
      // The links need both wings to exist, so they are set in a second loop.
      for (ClickLid* wing : {left, right}) {
        wing->Left = left;
        wing->Right = right;
      }
    });
  }
  void Tap(const ClickLid* wing, float drift = 0) {
    const Vector2 at = ScreenOf(wing->transform()->position());
    Press(at);
    Hold(1, at + Vector2(drift, 0));
    Release();
  }
  // The angle is unsigned: a wing at -90 and one at +90 both give 90. A test that cares about the
  // side has to read the Euler angles.
  static float Turned(const ClickLid* wing) {
    return Quaternion::Angle(wing->transform()->rotation(), Quaternion::identity);
  }
  bool BackTappable() const { return back->GetComponent<Collider>()->enabled(); }

  GameObject* back = nullptr;
  ClickLid* left = nullptr;
  ClickLid* right = nullptr;
};

TEST_F(ClickLidTest, ATapOpensBothWingsAndTheNextClosesThemTheBackObjectRestingMeanwhile) {
  Build();
  Tap(right);
  // The tapped wing posts its press and release first, then both wings start to drag, the left
  // before the right even though the right was tapped.
  EXPECT_EQ(soundtest::PostedEvents(),
            (std::vector<std::string>{"intr_press_bre@RightWing", "intr_release_bre@RightWing",
                                      "bre_drag_cuck@LeftWing", "bre_drag_cuck@RightWing"}));
  EXPECT_TRUE(left->isOpening);
  EXPECT_TRUE(right->isOpening);
  EXPECT_FALSE(BackTappable());
  StepSeconds(0.8f);
  EXPECT_TRUE(BackTappable());
  for (const ClickLid* wing : {left, right}) {
    EXPECT_FALSE(wing->isOpening);
    EXPECT_FALSE(wing->isClosed);
    EXPECT_NEAR(Turned(wing), 90, 1e-2f);
  }
  // 270 is -90 read as a positive angle, which shows that the left wing opened to its own side.
  EXPECT_NEAR(left->transform()->eulerAngles().y, 270, 1e-2f);

  Tap(left);
  EXPECT_TRUE(left->isClosing);
  EXPECT_FALSE(BackTappable());
  StepSeconds(0.8f);
  for (const ClickLid* wing : {left, right}) {
    EXPECT_TRUE(wing->isClosed);
    EXPECT_FALSE(wing->isClosing);
    EXPECT_NEAR(Turned(wing), 0, 1e-2f);
  }
  EXPECT_TRUE(BackTappable());
}

TEST_F(ClickLidTest, AWingStillOpeningCountsAsClosedSoASecondQuickTapOpensAgain) {
  Build();
  Tap(left);
  // Three frames are far less than a turn, so isClosed has not changed yet and the second tap
  // again chooses to open.
  StepFrames(3);
  Tap(left);
  EXPECT_TRUE(left->isOpening);
  EXPECT_FALSE(left->isClosing);
  EXPECT_FALSE(right->isClosing);
  StepSeconds(1);
  EXPECT_FALSE(left->isClosed);
  EXPECT_NEAR(Turned(right), 90, 1e-2f);
}

TEST_F(ClickLidTest, AReleaseFifteenPixelsAwayNeitherSoundsNorMovesTheWings) {
  Build();
  struct Case {
    float drift;
    bool opens;
  };
  // The 15 pixel case comes first because it leaves the lid closed, ready for the 14 pixel case to
  // open it.
  for (const Case& c : {Case{15, false}, Case{14, true}}) {
    SCOPED_TRACE(c.drift);
    engine::Aurix::ClearCalls();
    Tap(left, c.drift);
    EXPECT_FALSE(left->isActive);
    EXPECT_EQ(right->isOpening, c.opens);
    const std::vector<std::string> moved{"intr_press_bre@LeftWing"};
    const std::vector<std::string> tapped{"intr_press_bre@LeftWing", "intr_release_bre@LeftWing",
                                          "bre_drag_cuck@LeftWing"};
    // SoundsOf keeps to the left wing, so the right wing's own drag sound is not in the expected
    // list.
    EXPECT_EQ(SoundsOf("LeftWing"), c.opens ? tapped : moved);
  }
}

TEST_F(ClickLidTest, ASlowWingStopsShortWhenItsTimeIsUp) {
  Build(5);  // 50 degrees a second: 40 in the 0.8 s
  Tap(left);
  StepSeconds(2);
  // A wing that ran out of time counts as open all the same, though it stands at 40 degrees and
  // not at 90.
  EXPECT_FALSE(left->isClosed);
  EXPECT_NEAR(Turned(left), 40, 2);
}

}  // namespace
}  // namespace game::testing
