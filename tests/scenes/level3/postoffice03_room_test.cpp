// The post office of 1937 as "Level3" builds it: entered from the hub's door, every part of
// both locks hit first through the main camera on both devices; a saved open box comes
// back open with its lock gone.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "puzzles/combination_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

Collider* CastHit(Vector2 screen) {
  Ray ray = Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  for (const char* name : Controll::castLayers) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) continue;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, 10000.0f, LayerMask::MaskOf(layer))) return hit.collider;
  }
  return nullptr;
}

class PostOffice03RoomTest : public test::EngineTest {
 protected:
  void Enter(bool brenna) {
    SisterSet::SetBrenna(brenna);
    RegisterScenes();
    LoadSceneNow("Level3");
    StepFrames(2);
    RoomManager::Inst()->ActivateRoom(Room::Name::_03_PostOffice);
    // Where the hub's door leaves the camera rig.
    GameObject::Find("CamRig")->transform()->SetLocalPosition({0, 0, 24});
    StepFrames(2);
  }
  void ExpectHit(const std::string& path) {
    GameObject* go = app::FindObjectIncludingHidden("RoomManager/PostOffice03/" + path);
    ASSERT_NE(go, nullptr) << path;
    Collider* own = go->GetComponent<Collider>();
    ASSERT_NE(own, nullptr) << path;
    Vector2 p;
    ASSERT_TRUE(PointerTarget::ScreenPointOf(go, p)) << path;
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height())
        << path << " is off screen at " << p.x << ", " << p.y;
    EXPECT_EQ(CastHit(p), own) << path;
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
