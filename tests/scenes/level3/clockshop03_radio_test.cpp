// The radio of the 1937 clock shop: its knob and lever are hit through the main camera,
// and it sends its level-3 volume with the camera's height on the shelves.
#include <gtest/gtest.h>

#include "app/engine_commands.h"
#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "puzzles/radio.h"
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

class Clockshop03RadioTest : public test::EngineTest {};

TEST_F(Clockshop03RadioTest, TheLevelThreeRadioIsHitAndSendsItsVolume) {
  RegisterScenes();
  LoadSceneNow("Level3");
  StepFrames(2);
  RoomManager::Inst()->ActivateRoom(Room::Name::_03_Clockshop);
  GameObject::Find("CamRig")->transform()->SetLocalPosition({0, 0, 24});
  Aurix::ClearCalls();
  StepFrames(2);
  GameObject* radio = app::FindObjectIncludingHidden("RoomManager/Clockshop03/Radio");
  ASSERT_NE(radio, nullptr);
  EXPECT_TRUE(radio->GetComponentInChildren<Radio>(true)->isLevel3);
  for (const char* part : {"Radio/Knob", "Radio/Switch"}) {
    SCOPED_TRACE(part);
    GameObject* go = app::FindObjectIncludingHidden(std::string("RoomManager/Clockshop03/") + part);
    ASSERT_NE(go, nullptr);
    Vector2 p;
    ASSERT_TRUE(PointerTarget::ScreenPointOf(go, p));
    EXPECT_EQ(CastHit(p), go->GetComponent<Collider>());
  }
  int volumes = 0;
  for (const AurixCall& c : Aurix::calls()) {
    volumes += c.op == AurixOp::SetRTPC && c.name == "clockshop_3_radio_volume";
  }
  EXPECT_GT(volumes, 0);
}

}  // namespace
}  // namespace game::testing
