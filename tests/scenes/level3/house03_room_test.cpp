// The house of 1937 as "Level3" builds it: the cage's wheels and the bird are hit first
// through the main camera on both sisters' devices, and the cage opens from its wheels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/rotate_name_wheel.h"
#include "levels/level3/wheel_name_manager.h"
#include "scenes/level3/cage_piece.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

// The collider the input service hits through the main camera at `screen`.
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

class House03RoomTest : public test::EngineTest {
 protected:
  void Enter(bool brenna) {
    SisterSet::SetBrenna(brenna);
    RegisterScenes();
    LoadSceneNow("Level3");
    StepFrames(2);
    RoomManager::Inst()->ActivateRoom(Room::Name::_03_House);
    GameObject::Find("CamRig")->transform()->SetLocalPosition({0, 0, 24});
    StepFrames(2);
  }
  GameObject* Get(const std::string& path) {
    return app::FindObjectIncludingHidden("RoomManager/House03/" + path);
  }
  void ExpectHit(const std::string& path) {
    GameObject* go = Get(path);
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

TEST_F(House03RoomTest, TheWheelsAndTheBirdAreHitThroughTheMainCameraOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Enter(brenna);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_House);
    for (int w = 1; w <= 3; ++w)
      ExpectHit("Cage/WheelMount" + std::to_string(w) + "/NameWheel" + std::to_string(w));
    ExpectHit("BirdPerch/Bird/BirdBody");
  }
}

TEST_F(House03RoomTest, TheRightLettersInTheirWindowsOpenTheCage) {
  Enter(true);
  auto* manager = Get("Cage")->GetComponent<WheelNameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->nameNo, 0);
  for (int w = 0; w < 3; ++w) {
    auto* wheel =
        Get("Cage/WheelMount" + std::to_string(w + 1) + "/NameWheel" + std::to_string(w + 1))
            ->GetComponent<RotateNameWheel>();
    wheel->angle = wheel->solvedAngle;
    wheel->transform()->SetLocalRotation(Quaternion::AngleAxis(wheel->angle, Vector3::forward));
    StepFrames(2);
    EXPECT_EQ(manager->nameNo, w + 1) << "wheel " << w + 1;
  }
  StepFrames(2);
  EXPECT_TRUE(WheelNameManager::IsSolved);
}

}  // namespace
}  // namespace game::testing
