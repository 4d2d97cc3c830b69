/*
 * Runs the level-3 rooms through one table of expectations, covering entering a room and going
 * back to the hub. For each row the rig is rebuilt, the hub and the room are created, and the room
 * is shown; then the recorded events, the audio parameter, the tap light angle and the swipe
 * threshold are compared with the row. Afterwards the room's exit is called, and its sounds, the
 * hub's threshold and the active room are checked. The calls are cleared between the two halves,
 * so entering sounds cannot count as leaving ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/hub03.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/clockshop03.h"
#include "levels/level3/house03.h"
#include "levels/level3/mech_anim_enable.h"
#include "levels/level3/post_office03.h"
#include "levels/level3/tower03.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

// The enter and exit lists are compared with the first events recorded, so later events do not
// matter; percentage must match in full, and an empty list means that no value may be sent.
struct RoomCase {
  std::string name;
  bool brenna;
  std::function<Level3Room*(SceneBuilder&, RoomShell&)> add;
  std::vector<std::string> enter;  // events
  std::vector<float> percentage;
  float lightAngle;
  float threshold;  // millimetres after entering
  std::vector<std::string> exit;
};

// Hides the room type behind one signature, so that different rooms fit in the same table. The
// lambda keeps the bare pointer, so name must outlive it, as a string literal does.
template <typename R>
std::function<Level3Room*(SceneBuilder&, RoomShell&)> Adder(const char* name) {
  return [name](SceneBuilder& b, RoomShell& rooms) { return rooms.AddRoom<R>(b, name, false); };
}

class Level3RoomsTest : public PuzzleRigTest {
 protected:
  void Play(const RoomCase& c) {
    SisterSet::SetBrenna(c.brenna);
    Open([&](SceneBuilder& b) {
      RoomShell rooms = BuildRoomShell(b);
      rooms.AddRoom<Hub03>(b, "Hub03", true);
      room = c.add(b, rooms);
      // The camera is handed over before the room is shown, so it is already there when the room's
      // entering code runs.
      room->VerticalSwipeCam =
          SceneNode(b, camera->gameObject()).Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
            v.startingAtTop = false;
            v.max = 1;
            v.SetEnabled(false);
          });
      // The room is known here only as a Level3Room; the cast gives null for the other rooms,
      // which then get no bird.
      if (auto* house = dynamic_cast<House03*>(room)) {
        bird = b.Object("Bird", house->gameObject()).Add<MechAnimEnable>();
        house->birdAnim = bird;
      }
    });
    // Must come before the room is shown: what the room sets on entering then comes last and is
    // what the threshold check reads.
    Controll::Outside();
    room->gameObject()->SetActive(true);
  }
  Level3Room* room = nullptr;
  MechAnimEnable* bird = nullptr;
};

TEST_F(Level3RoomsTest, EachRoomSoundsItsDoorAndAmbienceAndLeadsBackToTheHub) {
  const std::vector<RoomCase> cases{
      {"clock shop",
       true,
       Adder<Clockshop03>("Clockshop03"),
       {"clock_shop_enter@Clockshop03", "amb_clockshop_3@Main Camera"},
       {0},
       -55,
       5,
       {"clock_shop_enter@Clockshop03"}},
      {"house, first sister",
       true,
       Adder<House03>("House03"),
       {"door_wood_enter_bre@House03", "amb_house_3@Main Camera"},
       {},
       55,
       10,
       {"door_wood_exit_bre@House03"}},
      {"house, second sister",
       false,
       Adder<House03>("House03"),
       {"door_wood_enter_iso@House03", "amb_house_3@Main Camera"},
       {},
       55,
       10,
       {"door_wood_exit_iso@House03", "bird_movement_stop@Bird"}},
      {"post office",
       false,
       Adder<PostOffice03>("PostOffice03"),
       {"door_wood_enter_iso@PostOffice03", "amb_clockshop_3@PostOffice03"},
       {},
       55,
       10,
       {"door_wood_exit_iso@PostOffice03"}},
      {"tower",
       true,
       Adder<Tower03>("Tower03"),
       {"tower_enter@Tower03", "amb_tower@Main Camera"},
       {1},
       55,
       10,
       {"tower_enter@Tower03"}},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one test body, for which gtest calls SetUp just once. Ending the current rig
    // and starting a new one keeps events and objects of one row out of the next; gtest's own
    // TearDown ends the last.
    TearDown();
    SetUp();
    Play(c);
    std::vector<std::string> entered = Events();
    // Cuts the list to the expected length but never lengthens it. With two expected events, five
    // recorded become two, while a single one stays single and fails the comparison instead of
    // being padded with an empty string.
    entered.resize(std::min(entered.size(), c.enter.size()));
    EXPECT_EQ(entered, c.enter);
    EXPECT_EQ(Rtpcs("percentage"), c.percentage);
    EXPECT_FLOAT_EQ(TapCircles::LightAngle, c.lightAngle);
    EXPECT_FLOAT_EQ(Controll::Inst()->swipeActivationMillimeter, c.threshold);
    StepSeconds(1);
    engine::Aurix::ClearCalls();
    // The back button's action is the room's exit to the hub.
    room->Exit(Room::Name::_03_Hub);
    std::vector<std::string> left = Events();
    left.resize(std::min(left.size(), c.exit.size()));
    EXPECT_EQ(left, c.exit);
    EXPECT_FLOAT_EQ(Controll::Inst()->swipeActivationMillimeter, 5) << "the hub's threshold";
    // The change of rooms takes time, so the active room is checked after a wait, while the
    // threshold above must be right at once.
    StepSeconds(5);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_Hub);
  }
}

}  // namespace
}  // namespace game::testing
