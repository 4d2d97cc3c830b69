// The post office of 1937 as "Level3" builds it: entered from the hub's door, every part of
// both locks hit first through the main camera on both devices; a saved open box comes
// back open with its lock gone.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "puzzles/combination_manager.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"

namespace game::testing {
namespace {

using namespace engine;

class PostOffice03RoomTest : public Level3RoomTest {
 protected:
  PostOffice03RoomTest() : Level3RoomTest("RoomManager/PostOffice03/") {}
  void Enter(bool brenna) {
    LoadLevel3(brenna);
    EnterRoom(Room::Name::_03_PostOffice);
  }
};

TEST_F(PostOffice03RoomTest, EveryPartOfBothLocksIsHitThroughTheMainCameraOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Enter(brenna);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_PostOffice);
    for (const std::string box : {"PostBoxB/", "PostBoxC/"}) {
      for (int i = 0; i < 4; ++i) ExpectHit(box + "Wheel" + std::to_string(i));
      ExpectHit(box + "Button");
      ExpectHit(box + "Door");
    }
  }
}

TEST_F(PostOffice03RoomTest, ASavedOpenBoxComesBackOpenAndTheOtherStaysLocked) {
  CombinationManager::DoorOpenB = true;
  Enter(true);
  EXPECT_EQ(app::FindObjectIncludingHidden("RoomManager/PostOffice03/PostBoxB/Lock"), nullptr);
  EXPECT_TRUE(
      app::FindObjectIncludingHidden("RoomManager/PostOffice03/PostBoxB/Key")->activeSelf());
  EXPECT_TRUE(app::FindObjectIncludingHidden("RoomManager/PostOffice03/PostBoxB/Item")
                  ->GetComponent<Collider>()
                  ->enabled());
  EXPECT_NE(app::FindObjectIncludingHidden("RoomManager/PostOffice03/PostBoxC/Lock"), nullptr);
  EXPECT_FALSE(
      app::FindObjectIncludingHidden("RoomManager/PostOffice03/PostBoxC/Key")->activeSelf());
}

}  // namespace
}  // namespace game::testing
