/*
 * Loads "Level2" for a chosen sister, puts the zoom camera's rig at a shop room's close-up and
 * activates that room, so that tests can look up the clock machine's parts and check what is on
 * screen. SetUp leaves the load to Show, so a test must call Show before Machine, Manager or
 * InView, which read the loaded scene. Calling Show again reloads the scene, so pointers from
 * before it must be fetched anew.
 */
#pragma once

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "interface/main_menu.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {

using namespace engine;

// "Level2" as the game builds it, with one of the clock shops shown and the rig where the
// hub's door zoom leaves it.
class ShopTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
    MainMenu::Load = true;
  }
  void Show(bool brenna, Room::Name room = Room::Name::_02_Clockshop_Night, float settle = 3) {
    SisterSet::SetBrenna(brenna);
    LoadSceneNow("Level2");
    auto* zoom = FindObjectOfType<ZoomCam>();
    // Placed directly from the room's zoom entry, so no door has to be tapped first.
    zoom->transform()->SetLocalPosition(zoom->GetZoom(room).camPos);
    RoomManager::Inst()->ActivateRoom(room);
    StepSeconds(settle);
  }
  static GameObject* Machine(const std::string& sub = "") {
    return GameObject::Find("Clockshop02_Night/ClockMachine" + (sub.empty() ? "" : "/" + sub));
  }
  static ClockShopClockManager* Manager() {
    return Machine()->GetComponent<ClockShopClockManager>();
  }
  static bool InView(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < Screen::width() && s.y < Screen::height();
  }
};

}  // namespace game::testing
