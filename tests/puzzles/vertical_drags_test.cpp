/*
 * Drags or taps four kinds of puzzle part with the pointer and checks where they move, what sounds
 * they post and when they let go. OpenPart builds a scene holding a single part for three of them;
 * the bead test builds its own because it starts off the origin. Expected positions come either
 * from raw pixels or from world points projected with At, depending on how the part follows the
 * finger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/input/cut_scene.h"
#include "puzzles/drag.h"
#include "puzzles/drag1.h"
#include "puzzles/drag_beads.h"
#include "puzzles/leafmovement.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// One part at the origin carrying `T` and a box collider.
class VerticalDragsTest : public PuzzleRigTest {
 protected:
  // The setter fills the part's fields as the scene is built. With `body` set, a rigidbody without
  // gravity is added ahead of the part. The scene owns the returned part.
  template <typename T, typename Setter>
  T* OpenPart(Setter set, bool body = false) {
    T* part = nullptr;
    Open([&](SceneBuilder& b) {
      SceneNode node = b.Object("Part").Layer("CastOrder0");
      node.Add<engine::BoxCollider>();
      if (body) node.Add<engine::Rigidbody>([](engine::Rigidbody& r) { r.useGravity = false; });
      part = node.Add<T>(set);
    });
    return part;
  }
  static float Y(engine::Component* c) { return c->transform()->position().y; }
};

TEST_F(VerticalDragsTest, DragAddsThePixelsUnscaledAndIsPutBackInRangeTheNextFrame) {
  Drag* drag = OpenPart<Drag>([](Drag& d) {
    d.min = -1;
    d.max = 1;
  });
  const Vector2 c = At({0, 0, 0});
  CutScene::IsPlaying = true;  // blocks the input service, not the part
  Press(c);
  ASSERT_TRUE(drag->isActive);
  Hold(1, {c.x, c.y + 64});
  // This comes to 4, well past the maximum of 1: the limit is not applied in the frame of the
  // move. The next frame, with the pointer still, brings the part back to 1.
  EXPECT_FLOAT_EQ(Y(drag), 64 * 2.0f / 32) << "64 pixels as 64 units, at 2 per second";
  Hold(1, {c.x, c.y + 64});
  EXPECT_FLOAT_EQ(Y(drag), 1.0f);
  Release();
  EXPECT_FALSE(drag->isActive);
  Hold(1, {c.x, c.y - 300});
  EXPECT_FLOAT_EQ(Y(drag), 1.0f) << "let go, it stays";
}

TEST_F(VerticalDragsTest, Drag1PostsStartThenPressAndStopThenReleaseAndSkipsTheReleaseFrame) {
  Drag1* drag = OpenPart<Drag1>([](Drag1& d) {
    d.min = -1;
    d.max = 1;
    d.eventAurixStart = "mc_gear_drag_start";
    d.evenAurixPress = "intr_press_iso";
    d.eventAUrixStop = "mc_gear_drag_stop";
    d.evenAurixRelease = "intr_release_iso";
  });
  const Vector2 c = At({0, 0, 0});
  Press(c);
  EXPECT_EQ(Events(), (std::vector<std::string>{"mc_gear_drag_start@Part", "intr_press_iso@Part"}));
  Hold(1, At({0, 0.5f, 0}));
  EXPECT_NEAR(Y(drag), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(drag->transform()->position().x, 0.0f);
  Hold(1, At({0, 3, 0}));
  EXPECT_FLOAT_EQ(Y(drag), 1.0f);
  Hold(1, At({0, 0.25f, 0}));
  // One for the press and one for each of the three Hold calls.
  EXPECT_EQ(Rtpcs("percentage").size(), 4u) << "every held frame, the press frame too";
  const float before = Y(drag);
  // The release point lies inside the range of -1 to 1, so a move in this frame would show and not
  // be hidden by the limit.
  engine::InputDriver::Release(At({0, -0.75f, 0}));
  StepFrames(1);
  EXPECT_FLOAT_EQ(Y(drag), before) << "the release frame does not move it";
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"mc_gear_drag_start@Part", "intr_press_iso@Part",
                                      "mc_gear_drag_stop@Part", "intr_release_iso@Part"}));
}

TEST_F(VerticalDragsTest, ABeadNeverFollowsTheFingerToOnePointFiveOrLess) {
  DragBeads* bead = nullptr;
  Open([&](SceneBuilder& b) {
    SceneNode node = b.Object("Bead").At({3, 0, 0});
    node.Add<engine::BoxCollider>();
    bead = node.Add<DragBeads>();
  });
  // Without perspective, a screen point gives the same world x and y at any depth, so finger
  // positions can be compared directly with the target.
  camera->SetOrthographic(true);
  StepFrames(1);
  EXPECT_EQ(bead->m_TargetLocation, Vector3(3, 0, 0));
  Press(At({3, 0, 0}));
  // The finger is also a unit higher, yet the target's y stays 0: only x is followed.
  Hold(1, At({2, 1, 0}));
  EXPECT_TRUE(bead->b_Clicked);
  EXPECT_NEAR(bead->m_TargetLocation.x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(bead->m_TargetLocation.y, 0.0f);
  // The finger's x of 1 is ignored outright. The target keeps its last value of 2 and is not
  // pulled to the 1.5 limit.
  Hold(1, At({1, 0, 0}));
  EXPECT_NEAR(bead->m_TargetLocation.x, 2.0f, 1e-4f) << "kept right of 1.5";
  StepSeconds(1);
  EXPECT_NEAR(bead->transform()->position().x, 2.0f, 1e-4f);
  Hold(1, At({2.5f, 0, 0}));
  EXPECT_NEAR(bead->m_TargetLocation.x, 2.5f, 1e-4f) << "follows again over 1.5";
  Release();
  EXPECT_FALSE(bead->b_Clicked);
  // Letting go makes the bead's own position the target, so nothing is left to move towards.
  EXPECT_EQ(bead->m_TargetLocation, bead->transform()->position());
}

TEST_F(VerticalDragsTest, ALeafTappedSpinsWithItsSoundAndADraggedOneDoesNot) {
  struct Case {
    float pixels;
    bool spins;
  };
  // The cases stand on both sides of the limit between a tap and a drag: 14 pixels still spins the
  // leaf, 16 does not.
  for (Case k : {Case{0, true}, Case{14, true}, Case{16, false}}) {
    SCOPED_TRACE(k.pixels);
    leafmovement* leaf =
        OpenPart<leafmovement>([](leafmovement& l) { l.sound = "intr_fish_bowl"; }, true);
    auto* body = leaf->GetComponent<engine::Rigidbody>();
    const Vector2 c = At({0, 0, 0});
    Press(c);
    // Pointer travel and release fall in the same frame, so the leaf has to judge the distance
    // from press to release.
    engine::InputDriver::Release({c.x + k.pixels, c.y});
    StepFrames(1);
    StepFrames(1);
    EXPECT_EQ(Events(), k.spins ? std::vector<std::string>{"intr_fish_bowl@Part"}
                                : std::vector<std::string>{});
    EXPECT_EQ(body->angularVelocity.z > 0, k.spins) << body->angularVelocity.z;
    EXPECT_FALSE(body->useGravity) << "a leaf at rest only spins";
    EXPECT_FLOAT_EQ(Y(leaf), 0.0f);
  }
}

}  // namespace
}  // namespace game::testing
