#pragma once

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_change_trigger.h"
#include "framework/rooms/room_manager.h"
#include "scenes/scene_list.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// What the recording rooms saw, in order.
inline std::vector<std::string>& RoomCalls() {
  static std::vector<std::string> calls;
  return calls;
}

// A level room that records its entries with what it saw of the manager, and leaves
// through the manager like every room of the levels.
class RecordingRoom : public Room {
 public:
  void Enter() override {
    RoomCalls().push_back("Enter " + std::string(ToString(RoomName())) +
                          " active=" + std::string(ToString(RoomManager::ActiveRoom())) +
                          (RoomManager::IsChanging ? " changing" : ""));
  }
  void Exit(Name toRoom) override {
    RoomCalls().push_back("Exit " + std::string(ToString(RoomName())));
    RoomManager::ChangeRoom(RoomName(), toRoom);
  }
  void FadedOut() override {
    RoomCalls().push_back("FadedOut " + std::string(ToString(RoomName())));
  }
};

// The names come from the class names, as for the level classes.
class Clockshop01 : public RecordingRoom {};
class House01 : public RecordingRoom {};

// A level scene cut down to the change of room: input service, camera rig with its zoom,
// effect camera with fade and vignette, a manager with the clock shop (shown) and the
// house (hidden), and a door in the clock shop that leads to the house.
class RoomSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RoomCalls().clear();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    SceneManager::ClearRegistry();
    SceneManager::Register("RoomScene", [this](Scene&) { Build(); });
  }

  void Load() {
    LoadSceneNow("RoomScene");
    RoomManager::onRoomChange.Add(EventKey(this), [](Room::Name n) {
      RoomCalls().push_back("event " + std::string(Room::ToString(n)));
    });
  }
  // Past the scene's own fade in, so the rooms' changes start from a clear picture.
  void SettleStartUp() {
    StepSeconds(4.25f);
    RoomCalls().clear();
  }

  void Build() {
    using namespace engine;
    Make("Controll")->AddComponent<Controll>();
    camRig = Make("CamRig");
    zoom = camRig->AddComponent<ZoomCam>();
    zoom->speed = 4;
    zoom->zooms = {{Room::Name::None, {0, 0, 0}, {0, 0, 0}},
                   {Room::Name::_01_House, {0, 0, 4}, {0, 0, 0}}};
    GameObject* camGo = Make("Main Camera", camRig);
    camGo->SetTag("MainCamera");
    camGo->transform()->SetLocalPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    effects.Build();

    GameObject* managerGo = Make("RoomManager");
    manager = managerGo->AddComponent<RoomManager>();
    GameObject* shopGo = Make("Clockshop", managerGo);
    shop = shopGo->AddComponent<Clockshop01>();
    shop->vignetteSettings = {0.9f, 1.4f};
    GameObject* houseGo = Make("House", managerGo);
    house = houseGo->AddComponent<House01>();
    house->vignetteSettings = {0.8f, 1.2f};
    houseGo->SetActive(false);
    manager->rooms = {shop, house};

    GameObject* doorGo = Make("Door", shopGo);
    doorGo->SetLayer(LayerMask::NameToLayer("CastOrder0"));
    door = doorGo->AddComponent<BoxCollider>();
    door->size = {2, 2, 2};
    trigger = shopGo->AddComponent<RoomChangeTrigger>();
    trigger->myRoom = shop;
    trigger->zoomCam = zoom;
    trigger->colliders = {{door, Room::Name::_01_House}};
  }

  void SetTiming(Room* room, float out, float outHold, float inHold, float in) {
    room->fadeTiming = {out, outHold, inHold, in};
  }

  engine::GameObject* camRig = nullptr;
  ZoomCam* zoom = nullptr;
  EffectRig effects;
  RoomManager* manager = nullptr;
  Room* shop = nullptr;
  Room* house = nullptr;
  engine::BoxCollider* door = nullptr;
  RoomChangeTrigger* trigger = nullptr;
};

}  // namespace game::testing
