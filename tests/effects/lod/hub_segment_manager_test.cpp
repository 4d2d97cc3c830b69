/*
 * Checks how a bearing round the hub becomes one of 24 slices of 15 degrees, and that the manager
 * keeps only the five slices about the faced one active. Tables cover the static functions first,
 * mainly at the wrap from slice 23 to slice 0. The scene tests then set the clock's minuteAngle,
 * step a frame and read back which objects are active. In the last test the content itself turns
 * with the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/lod/hub_segment_manager.h"
#include "effects/trees/toggle_hub_items.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

TEST(HubSegments, AnglesToSlicesAndTheVisibleRoundTheWrap) {
  struct Angle {
    float angle;
    int segment;
  };
  // Whole turns drop out: 736 is two turns and 16 degrees, so slice 1; 4319.9 is just short of
  // twelve turns, so slice 23. The tiny negative angle matters because adding 360 to it in float
  // rounds to exactly 360, which would give a slice 24 that does not exist.
  for (const Angle& c :
       {Angle{0, 0}, Angle{14.99f, 0}, Angle{15, 1}, Angle{359.99f, 23}, Angle{360, 0},
        Angle{-0.00001f, 23}, Angle{-15, 23}, Angle{736, 1}, Angle{4319.9f, 23}}) {
    EXPECT_EQ(HubSegmentManager::AngleToSegment(c.angle), c.segment) << c.angle;
  }
  struct Visible {
    int segment;
    std::vector<int> ids;
  };
  // Two slices on either side of the faced one count as visible. The ids are collected in
  // ascending order, so for slice 0 its neighbours 22 and 23 come last.
  for (const Visible& c : {Visible{0, {0, 1, 2, 22, 23}}, Visible{23, {0, 1, 21, 22, 23}},
                           Visible{12, {10, 11, 12, 13, 14}}}) {
    std::vector<int> shown;
    for (int id = 0; id < 24; ++id) {
      if (HubSegmentManager::IsVisible(id, c.segment)) shown.push_back(id);
    }
    EXPECT_EQ(shown, c.ids) << c.segment;
  }
  // Bearings start at +z and grow towards +x. Height plays no part, so a point 50 up and 10 ahead
  // is still in slice 0.
  EXPECT_EQ(HubSegmentManager::GetSegment({0, 50, 10}), 0);
  EXPECT_EQ(HubSegmentManager::GetSegment({10, 0, 0}), 6) << "+x is 90 degrees";
  EXPECT_EQ(HubSegmentManager::GetSegment({0, 0, -10}), 12);
  EXPECT_EQ(HubSegmentManager::GetSegment({-10, 0, 0.01f}), 18) << "just past 270";
  EXPECT_EQ(HubSegmentManager::GetSegment({-10, 0, -0.01f}), 17) << "just short of it";
  EXPECT_EQ(HubSegmentManager::GetSegment({-0.01f, 0, 10}), 23);
  // A point on the axis has no bearing, and slice 0 is the agreed answer.
  EXPECT_EQ(HubSegmentManager::GetSegment({0, 7, 0}), 0) << "the axis itself";
}

// A hub of one sprite and one object per slice, in their middles.
class SegmentTest : public TreeSceneTest {
 protected:
  void LoadRing(bool withClock = true, bool lookAtWell = false) {
    Load([&](SceneBuilder& b) {
      hub = b.Object("Hub");
      clock = b.Object("HubClock", hub).Add<Clock>();
      SceneNode hills = b.Object("Hills", hub);
      SceneNode props = b.Object("Props", hub);
      for (int i = 0; i < 24; ++i) {
        // Half a slice past the border, for example 52.5 for slice 3, so rounding cannot move an
        // object into the neighbouring slice.
        const float bearing = 15.0f * i + 7.5f;
        // A nested sprite: every renderer of the group's hierarchy is a slice object.
        SceneNode hill = b.Object("Hill" + std::to_string(i), hills);
        sprites.push_back(b.Object("Sprite", hill)
                              .At(BearingPos(bearing, 200))
                              .Add<engine::SpriteRenderer>()
                              ->gameObject());
        objects.push_back(b.Object("Prop" + std::to_string(i), props).At(BearingPos(bearing, 80)));
      }
      manager = b.Object("Segments", hub).Add<HubSegmentManager>([&](HubSegmentManager& m) {
        m.lookAtWell = lookAtWell;
        m.spriteGroups.emplace_back(hills->transform());
        m.objectGroups.emplace_back(props->transform());
      });
      // The clock exists in the scene either way; leaving out the link is what makes the manager
      // run without one.
      if (withClock) SCENE_LINK(b, manager, clock, "Hub/HubClock");
    });
  }
  // Returns the active slices in ascending order. It also checks that the sprite and the prop of
  // each slice agree, so the one list speaks for both groups.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < 24; ++i) {
      const bool sprite = sprites[static_cast<std::size_t>(i)]->activeSelf();
      EXPECT_EQ(objects[static_cast<std::size_t>(i)]->activeSelf(), sprite) << i;
      if (sprite) shown.push_back(i);
    }
    return shown;
  }
  std::vector<engine::GameObject*> sprites, objects;
};

TEST_F(SegmentTest, OnlyTheFiveSlicesAboutTheClockAreShown) {
  LoadRing();
  EXPECT_EQ(Shown(), std::vector<int>{}) << "all hidden when created";
  // The last angle is twelve full turns plus 30 degrees, so the clock's running total must be
  // wrapped before slice 2 comes out.
  for (auto [angle, expected] :
       std::vector<std::pair<float, std::vector<int>>>{{0, {0, 1, 2, 22, 23}},
                                                       {359, {0, 1, 21, 22, 23}},
                                                       {180, {10, 11, 12, 13, 14}},
                                                       {4320 + 30, {0, 1, 2, 3, 4}}}) {
    clock->minuteAngle = angle;
    StepFrames(1);
    EXPECT_EQ(Shown(), expected) << angle;
    EXPECT_EQ(manager->currentSegment, HubSegmentManager::AngleToSegment(angle));
  }
  // Switching the items off overrides the slices: even those in view are hidden at the next frame.
  ToggleHubItems::show = false;
  StepFrames(1);
  EXPECT_EQ(Shown(), std::vector<int>{});
}

TEST_F(SegmentTest, LookingAtTheWellFacesHalfwayRound) {
  LoadRing(true, true);
  clock->minuteAngle = 0;
  StepFrames(1);
  // Clock angle 0 plus half a turn is 180, slice 12, so slices 10 to 14 show.
  EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13, 14}));
}

TEST_F(SegmentTest, AManagerWithoutClockWarnsOnceAndFacesZero) {
  LoadRing(false);
  // Three frames pass without a clock, yet one warning is expected, so it must not be repeated
  // each frame.
  StepFrames(3);
  EXPECT_EQ(LogCount("HubSegmentManager on Segments: no clock set"), 1u);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 22, 23}));
}

TEST_F(SegmentTest, ARingTurnedByTheClockShowsTheSlicesBeforeTheCamera) {
  // The hub's content on a ring that starts a quarter turned and turns with the clock,
  // as the level scenes' hubs do; the camera stays looking along +z.
  engine::GameObject* ring = nullptr;
  Load([&](SceneBuilder& b) {
    hub = b.Object("Hub");
    clock = b.Object("HubClock", hub).Add<Clock>();
    ring = b.Object("Turn", hub).Rotated({0, 90, 0});
    SceneNode props = b.Object("Props", ring);
    for (int i = 0; i < 24; ++i) {
      objects.push_back(
          b.Object("Prop" + std::to_string(i), props).At(BearingPos(15.0f * i + 7.5f, 80)));
    }
    manager = b.Object("Segments", ring).Add<HubSegmentManager>([&](HubSegmentManager& m) {
      m.contentTurns = true;
      m.objectGroups.emplace_back(props->transform());
    });
    SCENE_LINK(b, manager, clock, "Hub/HubClock");
  });
  for (float angle : {0.0f, 90.0f, 200.0f, 350.0f, 4320.0f + 45.0f}) {
    SCOPED_TRACE(angle);
    clock->minuteAngle = angle;
    // Clock and ring get the same angle before the step, so the manager never sees one ahead of
    // the other.
    ring->transform()->SetLocalEulerAngles({0, angle, 0});
    StepFrames(1);
    int shown = 0;
    for (engine::GameObject* prop : objects) {
      if (!prop->activeSelf()) continue;
      ++shown;
      // Five slices about the view: the nearest middle within 7.5 degrees of it.
      EXPECT_LE(std::abs(engine::Mathf::DeltaAngle(
                    0, HubSegmentManager::Bearing(prop->transform()->position()))),
                2 * 15 + 7.5f + 0.01f)
          << prop->name();
    }
    // The bound above would also hold with too few props shown, so the count has to be checked as
    // well.
    EXPECT_EQ(shown, 5);
  }
}

}  // namespace
}  // namespace game::testing
