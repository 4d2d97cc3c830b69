#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/clock/clock.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "levels/level1/jack_box.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game {
namespace {

using namespace engine;

// The jack-in-the-box and the dial crank in "Level1" as it is built, the house entered from
// the hub through its door, so every other piece of the room stands where it will.
class HouseJackBoxTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  void EnterHouse(bool brenna) {
    SisterSet::SetBrenna(brenna);
    Hub01::HasBeenEntered = true;
    LoadSceneNow("Level1");
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_Hub);
    StepSeconds(3);
    GameObject::Find("HubClock")->GetComponent<Clock>()->minuteAngle = 270;
    StepFrames(2);
    test::TapOn("House");
    StepSeconds(5);
    ASSERT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_House);
  }
  // The collider the input service takes at `screen`: the first cast layer with a hit.
  static Collider* CastHit(Vector2 screen) {
    const Ray ray = Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    for (const char* name : Controll::castLayers) {
      const int layer = LayerMask::NameToLayer(name);
      if (layer < 0) continue;
      RaycastHit hit;
      if (Physics::Raycast(ray, hit, 10000.0f, LayerMask::MaskOf(layer))) return hit.collider;
    }
    return nullptr;
  }
  void ExpectTappable(const std::string& path) {
    SCOPED_TRACE(path);
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr);
    Collider* own = go->GetComponent<Collider>();
    ASSERT_NE(own, nullptr);
    Vector2 p;
    ASSERT_TRUE(PointerTarget::ScreenPointOf(go, p));
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height())
        << "off screen at " << p.x << ", " << p.y;
    EXPECT_EQ(CastHit(p), own);
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(p.x, p.y, 0)), nearest));
    EXPECT_EQ(nearest.collider, own) << "nothing stands before it on any layer";
  }
};

TEST_F(HouseJackBoxTest, EachSistersHouseHasTheBoxAndOnlyTheFirstTheDialCrankAllInReach) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    EnterHouse(brenna);
    ExpectTappable("RoomManager/House01/JackBox/HandleColl");
    EXPECT_EQ(GameObject::Find("RoomManager/House01/Brenna/DialCrank") != nullptr, brenna);
    if (brenna) ExpectTappable("RoomManager/House01/Brenna/DialCrank");
    // Each sister reads her half of the combination; the second the dial's turns.
    EXPECT_NE(GameObject::Find(brenna ? "RoomManager/House01/Brenna/JackNote"
                                      : "RoomManager/House01/Isolde/JackNote"),
              nullptr);
    EXPECT_EQ(GameObject::Find("RoomManager/House01/Isolde/DialNote") != nullptr, !brenna);

    // The doll is tapped once it has jumped.
    GameObject::Find("RoomManager/House01/JackBox")->GetComponent<JackBox>()->OpenTheBox();
    StepSeconds(2);
    ExpectTappable("RoomManager/House01/JackBox/DollTap");
    JackBox::Solved = false;
  }
  EXPECT_EQ(LogLines(LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
