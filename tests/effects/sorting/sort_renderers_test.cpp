/*
 * Checks how SortRenderers turns a world position into a sorting order, and which renderers a
 * scene-wide sort reaches. Each test loads a small scene through the fixture, whose sorter
 * measures its marker distances as it comes up, then asks for orders or reads them back from the
 * renderers. Those distances are static and outlive a scene, so a test that needs another scale
 * has to reset them before loading. The last tests cover the room offset and a sorter whose max
 * marker is not linked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/sorting/sort_renderers.h"
#include "engine/core/transform.h"
#include "tests/effects/sorting/sort_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The orders fit 32767 - t * 65535, rounded, where t is the horizontal distance from the centre,
// rescaled so that min gives 0 and max gives 1, clamped and raised to the exponent. Halfway under
// kWide that is 32767 - 32767.5 = -0.5, which goes to the even 0. 1.5 and 2.5 both become 2 for
// the same reason, where rounding halves away from zero would give 3 for the second.
TEST_F(SortSceneTest, OrdersFollowTheHorizontalDistanceAndRoundHalvesToEven) {
  struct Case {
    const char* what;
    SortMarkers markers;
    Vector3 pos;
    int order;
  };
  // A centre off the origin, lifted (its height is dropped), and a min marker whose height
  // counts: the min distance is the full 3D 5, the max 1029.
  const SortMarkers lifted{{100, 9, 100}, {100, 3, 104}, {100, 0, 1129}};
  // With exponent 2 the halfway t of 0.5 becomes 0.25, so the order is 32767 - 16383.75 =
  // 16383.25, rounded to 16383.
  const SortMarkers squared{{0, 0, 0}, {0, 0, 0}, {1024, 0, 0}, 2};
  // In the lifted cases the min distance is taken off first: z 617 is 517 from the centre, 517 - 5
  // = 512, and 512 / 1024 is halfway again. The heights 50, 37 and -4 of the queried positions
  // must not change a result.
  const std::vector<Case> cases = {
      {"at min", kWide, {0, 0, 0}, 32767},
      {"at max", kWide, {1024, 0, 0}, -32768},
      {"past max", kWide, {2000, 0, 0}, -32768},
      {"halfway: -0.5", kWide, {512, 0, 0}, 0},
      {"halfway on -z", kWide, {0, 0, -512}, 0},
      {"halfway, raised", kWide, {512, 37, 0}, 0},
      {"0.5", kWide, {511.984375f, 0, 0}, 0},
      {"1.5", kWide, {511.96875f, 0, 0}, 2},
      {"2.5", kWide, {511.953125f, 0, 0}, 2},
      {"-1.5", kWide, {512.015625f, 0, 0}, -2},
      {"-2.5", kWide, {512.03125f, 0, 0}, -2},
      {"nearer than min", lifted, {100, 50, 102}, 32767},
      {"as near as min", lifted, {100, 0, 105}, 32767},
      {"halfway off the origin", lifted, {100, -4, 617}, 0},
      {"exponent 2, halfway", squared, {512, 0, 0}, 16383},
      {"exponent 2, near", squared, {256, 0, 0}, 28671},
      {"exponent 2, far", squared, {768, 0, 0}, -4096},
  };
  for (const Case& c : cases) {
    // Without the reset, the first case's distances would stay in force and the lifted cases would
    // be measured on the wrong scale.
    SortRenderers::ResetDistances();
    Load([&](SceneBuilder& b) { AddSorter(b, b.Object("Hub"), c.markers, false); });
    EXPECT_EQ(SortRenderers::GetSortOrder(c.pos), c.order) << c.what;
  }
}

// A query in a scene with no sorter answers 0 and leaves setup false, so the failed attempt must
// not stop the sorter of a later scene from setting the distances.
TEST_F(SortSceneTest, WithoutASorterOrdersAreZeroUntilASceneHasOne) {
  Load([](SceneBuilder& b) { b.Object("Empty"); });
  EXPECT_EQ(SortRenderers::GetSortOrder({5, 0, 5}), 0);
  EXPECT_FALSE(SortRenderers::setup);

  Load([](SceneBuilder& b) { AddSorter(b, b.Object("Hub"), kWide, false); }, "Level2");
  EXPECT_TRUE(SortRenderers::setup);
  EXPECT_EQ(SortRenderers::GetSortOrder({0, 0, 0}), 32767);
}

// The second sorter's max of 16 is ignored while the first scene's 1024 stands, so 512 units out
// is still halfway. After the reset 16 counts: 8 is halfway, and 512 lies far past max and clamps
// to -32768.
TEST_F(SortSceneTest, TheFirstSceneFixesTheDistancesForTheRunUntilReset) {
  Load([](SceneBuilder& b) { AddSorter(b, b.Object("Hub"), kWide, false); });
  const SortMarkers narrow{{0, 0, 0}, {0, 0, 0}, {16, 0, 0}};
  Load([&](SceneBuilder& b) { AddSorter(b, b.Object("Hub"), narrow, false); }, "Level2");
  EXPECT_EQ(SortRenderers::maxDistance, 1024);
  EXPECT_EQ(SortRenderers::GetSortOrder({512, 0, 0}), 0) << "the first scene's scale";

  SortRenderers::ResetDistances();
  Load([&](SceneBuilder& b) { AddSorter(b, b.Object("Hub"), narrow, false); }, "Level3");
  EXPECT_EQ(SortRenderers::GetSortOrder({8, 0, 0}), 0) << "the new scene's scale";
  EXPECT_EQ(SortRenderers::GetSortOrder({512, 0, 0}), -32768);
}

// The sort runs as the scene comes up, because sortOnEnable is set. Outside has no parent, so it
// lies beyond the sorter's parent hierarchy and must keep its order.
TEST_F(SortSceneTest, SortingTheSceneReachesSpritesHelpersAndMeshesUnderTheParent) {
  engine::SpriteRenderer* near = nullptr;
  engine::SpriteRenderer* hidden = nullptr;
  engine::SpriteRenderer* shifted = nullptr;
  engine::SpriteRenderer* outside = nullptr;
  engine::MeshRenderer* mesh = nullptr;
  engine::GameObject* minMarker = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode hub = b.Object("Hub");
    AddSorter(b, hub, kWide, true);
    minMarker = b.FindPath("Hub/Min");
    near = AddSprite(b, "Near", hub, {0, 0, 0});
    SceneNode room = b.Object("Room", hub).Inactive();
    hidden = AddSprite(b, "Hidden", room, {512, 0, 0});
    shifted = AddSprite(b, "Shifted", hub, {1024, 0, 0});
    shifted->gameObject()->AddComponent<SpriteSortHelp>()->orderOffset = 7;
    mesh = b.Object("Wall", hub).Add<engine::MeshRenderer>();
    b.Object("WallMarker", mesh->gameObject()).At({-256, 0, 0}).Add<MeshSortHelp>();
    outside = AddSprite(b, "Outside", nullptr, {0, 0, 0});
    for (engine::Renderer* r :
         std::vector<engine::Renderer*>{near, hidden, shifted, mesh, outside}) {
      // A distinct starting value makes the results telling: Hidden is expected to end at 0, which
      // proves a write only because it did not begin there.
      r->SetSortingOrder(kUntouched);
    }
  });
  EXPECT_EQ(near->sortingOrder(), 32767);
  EXPECT_EQ(hidden->sortingOrder(), 0) << "inactive rooms are sorted too";
  EXPECT_EQ(shifted->sortingOrder(), -32768 + 7);
  // The marker is 256 units out, so the order is 32767 - 0.25 * 65535 = 16383.25, rounded to
  // 16383.
  EXPECT_EQ(mesh->sortingOrder(), 16383) << "from its marker's place";
  EXPECT_EQ(outside->sortingOrder(), kUntouched);
  EXPECT_FALSE(minMarker->activeSelf()) << "markers are hidden";
  EXPECT_TRUE(LogContains("Found 3 SpriteRenderer"));
  EXPECT_TRUE(LogContains("Found 1 SpriteSortHelper"));
  EXPECT_TRUE(LogContains("Found 1 MeshSortHelper"));
}

// SortThis works on a single object on demand, here with a sorter that did not sort on enable. An
// object without a sprite is logged by name, and a null object must simply be accepted.
TEST_F(SortSceneTest, SortThisSetsTheObjectsSpriteAndNamesAnObjectWithout) {
  engine::SpriteRenderer* sprite = nullptr;
  engine::GameObject* bare = nullptr;
  Load([&](SceneBuilder& b) {
    AddSorter(b, b.Object("Hub"), kWide, false);
    sprite = AddSprite(b, "Lamp", nullptr, {1024, 3, 0});
    bare = b.Object("Bare");
  });
  SortRenderers::SortThis(sprite->gameObject());
  SortRenderers::SortThis(bare);
  SortRenderers::SortThis(nullptr);
  EXPECT_EQ(sprite->sortingOrder(), -32768);
  EXPECT_EQ(LogCount("Bare has no sprite renderer"), 1u);
}

TEST_F(SortSceneTest, RoomOffsetIsFiftyInTheNightShopAndWithoutAManager) {
  struct Case {
    bool manager;
    Room::Name room;
    int offset;
  };
  // Each case loads a scene of its own, so a manager from an earlier case cannot decide the
  // result. In the first case no manager is added and the room value serves just for the failure
  // message.
  for (Case c :
       {Case{false, Room::Name::None, 50}, Case{true, Room::Name::_02_Clockshop_Night, 50},
        Case{true, Room::Name::_02_Clockshop_Day, 0}, Case{true, Room::Name::_01_Hub, 0}}) {
    Load([&](SceneBuilder& b) {
      if (c.manager) AddManager(b, c.room);
    });
    EXPECT_EQ(SortRenderers::RoomOffset(), c.offset) << Room::ToString(c.room);
  }
}

// The sort on enable and both queries run into the same unlinked max marker, yet the warning may
// appear once in total. The sprite ends at 0 and not at kUntouched, so the sort still ran and
// wrote the fallback order.
TEST_F(SortSceneTest, AMissingMarkerWarnsOnceAndLeavesOrdersAtZero) {
  engine::SpriteRenderer* sprite = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode hub = b.Object("Hub");
    AddSorter(b, hub, kWide, true, false);
    sprite = AddSprite(b, "Lamp", hub, {0, 0, 0});
    sprite->SetSortingOrder(kUntouched);
  });
  EXPECT_EQ(SortRenderers::GetSortOrder({0, 0, 0}), 0);
  EXPECT_EQ(SortRenderers::GetSortOrder({9, 0, 0}), 0);
  EXPECT_FALSE(SortRenderers::setup);
  EXPECT_EQ(sprite->sortingOrder(), 0);
  EXPECT_EQ(LogCount("SortRenderers on Sorting: the max marker is missing"), 1u);
}

}  // namespace
}  // namespace game::testing
