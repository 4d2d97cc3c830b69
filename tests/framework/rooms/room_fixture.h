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
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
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
    SceneBuilder b;
    BuildInputService(b);
    CameraRig cams = BuildCameraRig(b, {{Room::Name::None, {0, 0, 0}, {0, 0, 0}},
                                        {Room::Name::_01_House, {0, 0, 4}, {0, 0, 0}}});
    camRig = cams.root;
    zoom = cams.zoom;
    effects.Build();

    RoomShell shell = BuildRoomShell(b);
    manager = shell.manager;
    shop = shell.AddRoom<Clockshop01>(b, "Clockshop");
    shop->vignetteSettings = {0.9f, 1.4f};
    house = shell.AddRoom<House01>(b, "House", false);
    house->vignetteSettings = {0.8f, 1.2f};

    door = b.Object("Door", shop->gameObject())
               .Layer("CastOrder0")
               .Add<BoxCollider>([](BoxCollider& c) {
                 c.size = {2, 2, 2};
               });
    trigger = shop->gameObject()->AddComponent<RoomChangeTrigger>();
    SCENE_LINK(b, trigger, myRoom, "RoomManager/Clockshop");
    SCENE_LINK(b, trigger, zoomCam, "CamRig");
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
