/*
 * Slides a lid along x with the pointer and checks what goes with it: the position clamped between
 * -2 and 2, the opening running from 0 at the right end to 1 at the left, the sounds, and the
 * percentage sent to the audio engine. A release without a drag counts as a tap and makes the lid
 * wiggle. The lid shares the finger with the camera swipe: enough sideways travel forbids swiping
 * until the release, while a long swipe takes the finger away from the lid.
 */
#include "puzzles/drag_horizontal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/input/controll.h"
#include "framework/input/cut_scene.h"
#include "puzzles/drag_horizontal_in_buildings.h"
#include "scenes/pieces/slide_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// A lid at the origin that slides between x -2 and 2.
class DragHorizontalTest : public PuzzleRigTest {
 protected:
  void OpenSlide(bool inBuildings = false) {
    Open([this, inBuildings](SceneBuilder& b) {
      SlidePieceSettings s;
      s.inBuildings = inBuildings;
      slide = BuildSlidePiece(b, s);
    });
  }
  float X() const { return slide->transform()->position().x; }
  // Sideways in steps of 20 pixels, so the lid forbids the swipe before the input
  // service could start one.
  void SlideBy(float pixels) {
    Vector2 p = Pointer();
    const float to = p.x + pixels;
    while (p.x != to) {
      // min and max make the last step land exactly on the target, which the != test needs in
      // order to end. 50 pixels go as 20, 20 and 10.
      p.x = pixels > 0 ? std::min(to, p.x + 20) : std::max(to, p.x - 20);
      Hold(1, p);
    }
  }

  DragHorizontal* slide = nullptr;
};

TEST_F(DragHorizontalTest, ATapPostsTheDoubledStopAndWigglesByItsClassLength) {
  struct Case {
    bool inBuildings;
    float wiggle;
  };
  for (Case c : {Case{false, 0.1f}, Case{true, 0.2f}}) {
    SCOPED_TRACE(c.inBuildings);
    OpenSlide(c.inBuildings);
    EXPECT_EQ(slide->wiggleLength(), c.wiggle);
    EXPECT_EQ(slide->TypeName(), c.inBuildings ? "DragHorizontalInBuildings" : "DragHorizontal");
    Press(At({0, 0, 0}));
    EXPECT_TRUE(slide->isActive);
    Release();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"intr_press_bre@Slide", "mc_magnet_drag_start@Slide",
                                        "intr_press_bre@Slide", "mc_magnet_drag_stop@Slide",
                                        "intr_release_bre@Slide", "mc_magnet_drag_stop@Slide"}));
    EXPECT_EQ(Rtpcs("percentage").back(), 0.0f);
    float leftmost = 0;
    // 20 frames are 0.625 s, enough for the lid to go out and return; leftmost keeps the furthest
    // point on the way.
    for (int i = 0; i < 20; ++i) {
      StepFrames(1);
      leftmost = std::min(leftmost, X());
    }
    EXPECT_NEAR(leftmost, -c.wiggle, 1e-5f);
    // For a wiggle of 0.1 the allowance is 0.1 * 0.03125 / 0.2, about 0.0156 units.
    EXPECT_NEAR(X(), 0.0f, c.wiggle * (1.0f / 32) / 0.2f + 1e-5f) << "back within a frame's step";
  }
}

TEST_F(DragHorizontalTest, SlidingStopsAtTheLimitsWithTheOpeningAtItsEnds) {
  OpenSlide();
  Press(At({0, 0, 0}));
  // Three units of pointer travel against a limit of two, so the lid has to stop short of the
  // finger.
  SlideBy(At({3, 0, 0}).x - At({0, 0, 0}).x);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_FLOAT_EQ(slide->opening, 0.0f);
  EXPECT_FLOAT_EQ(slide->transform()->position().y, 0.0f);
  // Measured from the finger at 3, not from the lid at 2, so that the pointer really ends over -3.
  SlideBy(At({-3, 0, 0}).x - At({3, 0, 0}).x);
  EXPECT_FLOAT_EQ(X(), -2.0f);
  EXPECT_FLOAT_EQ(slide->opening, 1.0f);
  for (float v : Rtpcs("percentage")) {
    EXPECT_TRUE(v == 0 || v == 0.5f || v == 0.6f || v == 0.7f || v == 0.8f || v == 0.9f || v == 1)
        << v;
  }
  EXPECT_GT(Rtpcs("percentage").size(), 10u) << "sent every held frame";
  Release();
  EXPECT_FALSE(slide->isActive);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"intr_press_bre@Slide", "mc_magnet_drag_start@Slide",
                                      "mc_magnet_drag_stop@Slide", "intr_release_bre@Slide",
                                      "mc_magnet_drag_stop@Slide"}))
      << "a drag is no tap: no second press sound";
  StepFrames(10);
  EXPECT_NEAR(X(), -2.0f, 1e-5f) << "and no wiggle";
}

TEST_F(DragHorizontalTest, FourMillimetresSidewaysForbidSwipingUntilTheRelease) {
  struct Case {
    Vector2 move;
    bool forbidden;
  };
  // Distance and direction both count: 4 mm upward or 3 mm sideways is not enough.
  for (Case c : {Case{{4 * kPxPerMm, 0}, true}, Case{{0, 4 * kPxPerMm}, false},
                 Case{{3 * kPxPerMm, 0}, false}}) {
    SCOPED_TRACE(c.move.x);
    OpenSlide();
    const Vector2 start = At({0, 0, 0});
    Press(start);
    Hold(1, {start.x + c.move.x / 2, start.y + c.move.y / 2});
    Hold(1, {start.x + c.move.x, start.y + c.move.y});
    EXPECT_EQ(slide->SwipingIsForbidden(), c.forbidden);
    // Back at the start the travel is zero again, so a rule that looked only at the current
    // distance would lift the ban too early.
    Hold(1, start);
    EXPECT_EQ(slide->SwipingIsForbidden(), c.forbidden) << "kept for the press";
    Release();
    EXPECT_FALSE(slide->SwipingIsForbidden());
  }
}

TEST_F(DragHorizontalTest, ALongCameraSwipeLetsThePartGoWithTheFingerDown) {
  OpenSlide();
  const Vector2 start = At({0, 0, 0});
  Press(start);
  // Six moves of 30 pixels make 180, straight up so that the lid's own sideways rule does not
  // forbid the swipe.
  for (int i = 1; i <= 6; ++i) Hold(1, {start.x, start.y + 30.0f * i});  // 15 mm up
  EXPECT_TRUE(Controll::SwipedALot);
  EXPECT_FALSE(slide->isActive);
  const std::vector<std::string> events = Events();
  // Guards the index below: with fewer than two events, the unsigned size() - 2 would wrap round.
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[events.size() - 2], "intr_release_bre@Slide");
  Hold(3, {start.x + 200, start.y});
  EXPECT_FLOAT_EQ(X(), 0.0f) << "the finger no longer drives it";
  Release();
}

TEST_F(DragHorizontalTest, ABlockedPressDoesNotGrab) {
  OpenSlide();
  CutScene::IsPlaying = true;
  Press(At({0, 0, 0}));
  EXPECT_FALSE(slide->isActive);
  Release();
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace game::testing
