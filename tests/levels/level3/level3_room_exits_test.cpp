// The level-3 rooms' leaving, beyond their sounds: the order of the leaving sound, the
// bird and the forest's return; the clock shop keeping whatever swipe threshold it found;
// the tower finding its own camera.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub03.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level3/clockshop03.h"
#include "levels/level3/house03.h"
#include "levels/level3/mech_anim_enable.h"
#include "levels/level3/tower03.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

// Tests call Exit directly, and the recorded events, strings of the form name@object, show what
// the room did and in which order.
class Level3RoomExitsTest : public PuzzleRigTest {
 protected:
  // The sister is set before the scene is built, so that code reading SisterSet during the build
  // already sees her. The room pointer is filled inside the builder callback, so this relies on
  // Open running that callback before it returns.
  template <typename R>
  R* OpenRoom(const char* name, bool brenna) {
    SisterSet::SetBrenna(brenna);
    R* out = nullptr;
    Open([&](SceneBuilder& b) {
      RoomShell rooms = BuildRoomShell(b);
      rooms.AddRoom<Hub03>(b, "Hub03", true);
      out = rooms.AddRoom<R>(b, name, false);
      out->forAmb = b.Object("ForestAmbience").Add<PlayForestAmbience>();
      // The branch is discarded for other room types, so R needs a birdAnim member only when it is
      // House03.
      if constexpr (std::is_same_v<R, House03>) {
        SceneNode bird(b, b.Object("Bird", out->gameObject()));
        out->birdAnim = bird.Add<MechAnimEnable>();
      }
    });
    return out;
  }
  // Keeps the events in the order they were recorded; the order of keep does not matter. The "@"
  // in the prefix makes the match cover the whole event name: "door_wood" would not pick up
  // "door_wood_exit_iso@House03".
  static std::vector<std::string> Named(const std::vector<std::string>& events,
                                        const std::vector<std::string>& keep) {
    std::vector<std::string> out;
    for (const std::string& e : events) {
      for (const std::string& k : keep) {
        if (e.rfind(k + "@", 0) == 0) out.push_back(e);
      }
    }
    return out;
  }
};

TEST_F(Level3RoomExitsTest, TheHouseSoundsItsDoorThenStopsTheBirdThenBringsTheForestBack) {
  House03* house = OpenRoom<House03>("House03", false);
  house->Exit(Room::Name::_03_Hub);
  EXPECT_EQ(Named(Events(), {"door_wood_exit_iso", "bird_movement_stop", "amb_to_forest"}),
            (std::vector<std::string>{"door_wood_exit_iso@House03", "bird_movement_stop@Bird",
                                      "amb_to_forest@ForestAmbience"}));
}

// The bird's stop event stays in the filter although it is not expected; without it there, a
// wrongly stopped bird would go unnoticed.
TEST_F(Level3RoomExitsTest, TheFirstSisterLeavingTheHouseLeavesTheBirdAlone) {
  House03* house = OpenRoom<House03>("House03", true);
  house->Exit(Room::Name::_03_Hub);
  EXPECT_EQ(
      Named(Events(), {"door_wood_exit_bre", "bird_movement_stop", "amb_to_forest"}),
      (std::vector<std::string>{"door_wood_exit_bre@House03", "amb_to_forest@ForestAmbience"}));
}

TEST_F(Level3RoomExitsTest, TheClockShopLeavesTheSwipeThresholdAsItFoundIt) {
  Clockshop03* shop = OpenRoom<Clockshop03>("Clockshop03", true);
  Controll::Inside();
  // Read back rather than written as a number, so the test holds for whatever value Inside sets.
  const float inside = Controll::Inst()->swipeActivationMillimeter;
  shop->Exit(Room::Name::_03_Hub);
  EXPECT_FLOAT_EQ(Controll::Inst()->swipeActivationMillimeter, inside);
  EXPECT_EQ(
      Named(Events(), {"clock_shop_enter", "amb_to_forest"}),
      (std::vector<std::string>{"clock_shop_enter@Clockshop03", "amb_to_forest@ForestAmbience"}));
}

// The expected camera sits two levels down, under Inner, while the other is a direct child of the
// tower added afterwards. A depth-first search meets the nested one first; a search level by level
// would return "Later" and fail here. Both cameras are disabled, so the search must also take in
// disabled components.
TEST_F(Level3RoomExitsTest, TheTowerTakesTheFirstSwipeCameraAmongItsChildren) {
  Tower03* tower = nullptr;
  VerticalSwipeCam* first = nullptr;
  Open([&](SceneBuilder& b) {
    RoomShell rooms = BuildRoomShell(b);
    tower = rooms.AddRoom<Tower03>(b, "Tower03", false);
    SceneNode holder = b.Object("Inner", tower->gameObject());
    first =
        holder.Child("Cam").Add<VerticalSwipeCam>([](VerticalSwipeCam& v) { v.SetEnabled(false); });
    b.Object("Later", tower->gameObject()).Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
      v.SetEnabled(false);
    });
  });
  // Made when the room is first shown.
  tower->gameObject()->SetActive(true);
  EXPECT_EQ(tower->VerticalSwipeCam.get(), first);
}

}  // namespace
}  // namespace game::testing
