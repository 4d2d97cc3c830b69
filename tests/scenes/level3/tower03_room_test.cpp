// The tower of 1937 as "Level3" builds it: its door on the hub is the gate's and stays
// shut until the gate is open, and every ladder and the jar are hit through the main camera as the
// camera stands on their floor, on both sisters' devices.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_change_trigger.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/bottle_fill.h"
#include "levels/level3/open_tower_gate.h"
#include "levels/level3/tower03.h"
#include "levels/level3/world_lamp_manager.h"
#include "scenes/level3/tower03_room.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"

namespace game::testing {
namespace {

using namespace engine;

class Tower03RoomTest : public Level3RoomTest {
 protected:
  void TearDown() override {
    WorldLampManager::GateOpened = false;
    EngineTest::TearDown();
  }
  void Load(bool brenna) { LoadLevel3(brenna); }
  void Enter() { EnterRoom(Room::Name::_03_Tower); }
  void PutCamera(float height) {
    Tower03* tower = GameObject::Find("RoomManager/Tower03")->GetComponent<Tower03>();
    // As though every ladder below were down.
    tower->VerticalSwipeCam->max = TowerHeights::kTop;
    Transform* cam = tower->VerticalSwipeCam->transform();
    const Vector3 at = cam->localPosition();
    cam->SetLocalPosition({at.x, height, at.z});
    StepFrames(1);
  }
  // Set active first, then hit through the main camera.
  void ExpectShownHit(const std::string& path) {
    GameObject* go = app::FindObjectIncludingHidden(path);
    ASSERT_NE(go, nullptr) << path;
    go->SetActive(true);
    ExpectHitThroughMainCamera(go, path);
  }
};

TEST_F(Tower03RoomTest, TheTowerDoorIsTheGatesAndOpensWithIt) {
  Load(true);
  Collider* door =
      GameObject::Find("RoomManager/Hub03/Turn/Tower/TowerDoor")->GetComponent<Collider>();
  ASSERT_NE(door, nullptr);
  auto* doors = GameObject::Find("RoomManager/Hub03/Doors")->GetComponent<RoomChangeTrigger>();
  ASSERT_NE(doors, nullptr);
  bool leadsIn = false;
  for (const RoomChangeTrigger::ColliderRoom& c : doors->colliders) {
    leadsIn = leadsIn || (c.collider.get() == door && c.toRoom == Room::Name::_03_Tower);
  }
  EXPECT_TRUE(leadsIn) << "a tap on the gate's door leaves the hub for the tower";
  EXPECT_FALSE(door->enabled());
  // The lamps' manager opens the gate once the pattern is right and the camera looks at it.
  auto* gate = GameObject::Find("RoomManager/Hub03/Turn/Tower/Gate")->GetComponent<OpenTowerGate>();
  ASSERT_NE(gate, nullptr);
  gate->StartRoutine(gate->OpenSesame());
  StepSeconds(4);
  EXPECT_TRUE(door->enabled());

  // A game saved with the gate open finds the door open at once.
  WorldLampManager::GateOpened = true;
  Load(true);
  EXPECT_TRUE(GameObject::Find("RoomManager/Hub03/Turn/Tower/TowerDoor")
                  ->GetComponent<Collider>()
                  ->enabled());
}

TEST_F(Tower03RoomTest, EveryLadderAndTheJarAreHitOnTheirFloorOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Load(brenna);
    Enter();
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_Tower);
    const std::string chain =
        std::string("RoomManager/Tower03/") + (brenna ? "Brenna" : "Isolde") + "/Ladders/";
    for (int i = 0; i < 4; ++i) {
      PutCamera(TowerHeights::kFloor * static_cast<float>(i));
      ExpectShownHit(chain + "TowerLadder" + std::to_string(i + 1));
    }
    PutCamera(TowerHeights::kTop);
    ExpectShownHit("RoomManager/Tower03/FinalJar");
    auto* jar = GameObject::Find("RoomManager/Tower03/FinalJar")->GetComponent<BottleFill>();
    ASSERT_NE(jar, nullptr);
    ASSERT_NE(jar->timeScreen.get(), nullptr);
    EXPECT_EQ(jar->timeScreen->name(), "EndScreen");
  }
}

}  // namespace
}  // namespace game::testing
