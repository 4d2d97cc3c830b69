// The clock shop of 1937 as "Level3" builds it: every part a script or a player taps is
// hit first through the main camera, the generator's at the foot of the shelves and the
// telegraph's and the phone's at their top, on both sisters' devices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/generator.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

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

class Clockshop03RoomTest : public test::EngineTest {
 protected:
  void Enter(bool brenna) {
    SisterSet::SetBrenna(brenna);
    RegisterScenes();
    LoadSceneNow("Level3");
    StepFrames(2);
    RoomManager::Inst()->ActivateRoom(Room::Name::_03_Clockshop);
    // Where the hub's door leaves the camera rig.
    GameObject::Find("CamRig")->transform()->SetLocalPosition({0, 0, 24});
    StepFrames(2);
  }
  void ExpectHit(const std::string& path) {
    GameObject* go = app::FindObjectIncludingHidden("RoomManager/Clockshop03/" + path);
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

TEST_F(Clockshop03RoomTest, EveryTapTargetIsHitThroughTheMainCameraOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Enter(brenna);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_Clockshop);
    for (int s = 0; s < Generator::kSymbolCount; ++s) {
      ExpectHit("Generator/Buttons/Gen" +
                std::string(Generator::SymbolName(static_cast<Generator::Symbol>(s))));
    }
    ExpectHit("Generator/GenOnOff");
    auto* swipe = Camera::main()->GetComponent<VerticalSwipeCam>();
    ASSERT_NE(swipe, nullptr);
    swipe->SetEditorPos(true);
    StepFrames(1);
    ExpectHit("Morse/MorseKey");
    ExpectHit("Morse/MorseLight");
    for (int c = 1; c <= 6; ++c) ExpectHit("Morse/MorseC" + std::to_string(c));
    for (int k = 1; k <= 14; ++k) ExpectHit("Phone/PhoneKey" + std::to_string(k));
    ExpectHit("Phone/PhoneCup");
  }
}

}  // namespace
}  // namespace game::testing
