/*
 * Checks the two helper components that adapt sorting to single objects: SpriteSortHelp, which
 * adds an offset to its own sprite's order and can renew it each frame, and MeshSortHelp, which
 * passes an order on to the mesh renderer of its parent. The scenes are loaded first, then
 * stepped, since the helpers settle their mode or hide themselves on the first frame. The active
 * room decides whether a sprite helper keeps updating or takes one fixed order.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/sorting/mesh_sort_help.h"
#include "effects/sorting/sort_renderers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "engine/core/transform.h"
#include "tests/effects/sorting/sort_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Sorter, manager and one helper on a sprite 256 units out (order 16383).
class SpriteHelperTest : public SortSceneTest {
 protected:
  // The sorter does not sort on enable, so a change from kUntouched comes from the helper. Its
  // update flag and offset are set during the build and are therefore in place when it wakes.
  void LoadHelper(bool manager, Room::Name room, bool update, int offset) {
    Load([&](SceneBuilder& b) {
      AddSorter(b, b.Object("Hub"), kWide, false);
      if (manager) AddManager(b, room);
      sprite = AddSprite(b, "Lamp", nullptr, {256, 0, 0});
      sprite->SetSortingOrder(kUntouched);
      helper = sprite->gameObject()->AddComponent<SpriteSortHelp>();
      helper->update = update;
      helper->orderOffset = offset;
    });
  }

  engine::SpriteRenderer* sprite = nullptr;
  SpriteSortHelp* helper = nullptr;
};

// In a hub an updating helper takes its distance order plus the offset, 16383 + 3, and stays on,
// while a fixed one writes nothing and turns itself off. In the other cases the distance plays no
// part: the order is the room offset plus 3, so 53 in the night shop or without a manager and 3 in
// the house, and the helper then switches off both its update flag and itself.
TEST_F(SpriteHelperTest, OnlyUpdatingHelpersInAHubStayOnElsewhereRoomsFixTheOrder) {
  struct Case {
    const char* what;
    bool manager;
    Room::Name room;
    bool update;
    int order;  // after the first frame
    bool stillUpdating;
  };
  for (Case c : {
           Case{"hub, updating", true, Room::Name::_02_Hub, true, 16383 + 3, true},
           Case{"hub, fixed", true, Room::Name::_03_Hub, false, kUntouched, false},
           Case{"night shop", true, Room::Name::_02_Clockshop_Night, true, 50 + 3, false},
           Case{"house", true, Room::Name::_01_House, true, 3, false},
           Case{"no manager", false, Room::Name::None, true, 50 + 3, false},
       }) {
    LoadHelper(c.manager, c.room, c.update, 3);
    StepFrames(1);
    EXPECT_EQ(sprite->sortingOrder(), c.order) << c.what;
    EXPECT_EQ(helper->update, c.stillUpdating) << c.what;
    EXPECT_EQ(helper->enabled(), c.stillUpdating) << c.what;
  }
}

TEST_F(SpriteHelperTest, AnUpdatingHelperFollowsItsSpriteEveryFrame) {
  LoadHelper(true, Room::Name::_01_Hub, true, -2);
  StepFrames(1);
  EXPECT_EQ(sprite->sortingOrder(), 16383 - 2);
  // Now 1024 units out horizontally, the sprite is at the far end: -32768 - 2 would leave the
  // range, so it stays at -32768.
  sprite->transform()->SetPosition({0, 10, 1024});
  StepFrames(1);
  EXPECT_EQ(sprite->sortingOrder(), -32768) << "the offset past the order range clamps";
}

// No frame is stepped, so the calls alone produce the orders. ForceSort uses the distance even in
// a house and gives 16383 + 10 = 16393; AdjustSortOrder adds the offset to whatever order is
// there, giving 16403, so repeated calls add up.
TEST_F(SpriteHelperTest, ForceSortAndAdjustWorkOnAFixedHelper) {
  LoadHelper(true, Room::Name::_01_House, false, 10);
  helper->ForceSort();
  EXPECT_EQ(sprite->sortingOrder(), 16383 + 10);
  helper->AdjustSortOrder();
  EXPECT_EQ(sprite->sortingOrder(), 16383 + 20);
}

TEST_F(SortSceneTest, AMeshMarkerHidesItselfAndStillSortsItsParent) {
  engine::MeshRenderer* mesh = nullptr;
  MeshSortHelp* marker = nullptr;
  Load([&](SceneBuilder& b) {
    AddSorter(b, b.Object("Hub"), kWide, false);
    mesh = b.Object("Wall").Add<engine::MeshRenderer>();
    marker = b.Object("Marker", mesh->gameObject()).At({512, 0, 0}).Add<MeshSortHelp>();
  });
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  StepFrames(1);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  // The marker is inactive by now, and passing an order on to the parent must work all the same.
  marker->SetSortOrder(SortRenderers::GetSortOrder({0, 0, 0}));
  EXPECT_EQ(mesh->sortingOrder(), 32767);
}

// Sorting on enable, two frames and the direct calls all come upon the missing renderers, yet each
// helper may warn just once.
TEST_F(SortSceneTest, HelpersWithoutTheirRendererWarnOnceAndDoNothing) {
  SpriteSortHelp* helper = nullptr;
  MeshSortHelp* marker = nullptr;
  engine::SpriteRenderer* parentSprite = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode hub = b.Object("Hub");
    AddSorter(b, hub, kWide, true);  // sorting reaches both helpers once
    AddManager(b, Room::Name::_01_Hub);
    helper = b.Object("Bare", hub).Add<SpriteSortHelp>([](SpriteSortHelp& h) { h.update = true; });
    parentSprite = AddSprite(b, "Sign", hub, {0, 0, 0});
    marker = b.Object("Marker", parentSprite->gameObject()).Add<MeshSortHelp>();
  });
  StepFrames(2);
  helper->ForceSort();
  helper->AdjustSortOrder();
  // Had the marker accepted any renderer on its parent, this 5 would replace the 32767 that Sign
  // got at the centre.
  marker->SetSortOrder(5);
  EXPECT_EQ(LogCount("SpriteSortHelp on Bare: no sprite renderer"), 1u);
  EXPECT_EQ(LogCount("MeshSortHelp on Marker: no parent with a mesh renderer"), 1u);
  EXPECT_EQ(parentSprite->sortingOrder(), 32767) << "a sprite parent is not a mesh";
}

}  // namespace
}  // namespace game::testing
