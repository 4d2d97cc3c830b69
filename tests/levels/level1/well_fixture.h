#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"
#include "scenes/level1/well01_room.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_canvas.h"
#include "scenes/support/level_rig.h"
#include "scenes/support/rigs.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"
#include "tests/support/rig_test.h"

namespace game::testing {

// A rig with what a level gives a room (input, effect camera, room manager, the level
// canvas with the item overlay) and the main camera where the hub's close-up leaves it
// (z 14, looking along +z), plus what `build` adds; saving is armed. 96 dpi.
class OverlayRigTest : public RigTest {
 protected:
  OverlayRigTest() : RigTest(96) {}

  void SetUp() override {
    RigTest::SetUp();
    MainMenu::Load = true;
  }

  void BuildRig(SceneBuilder& b) override {
    rig.input = BuildInputService(b);
    camera = BuildMainCamera(b, {0, 0, 14});
    rig.effects = BuildEffectCamera(b);
    rig.rooms = BuildRoomShell(b);
    rig.canvas = BuildLevelCanvas(b, camera, rig.effects.effectCam, false);
  }

  // Loads the rig and lets it run; the recorded sound calls start empty.
  void Open(std::function<void(SceneBuilder&)> fn) {
    LoadRig(std::move(fn));
    // Past the first moments of the scene's fade-in, which block taps.
    StepSeconds(0.25f);
    engine::Aurix::ClearCalls();
  }

  void Tap(const std::string& object) {
    test::TapOn(object);
    StepFrames(2);
  }
  static engine::GameObject* Obj(const std::string& nameOrPath) {
    return engine::GameObject::Find(nameOrPath);
  }
  static engine::Collider* ColliderOf(const std::string& name) {
    engine::GameObject* go = Obj(name);
    return go ? go->GetComponent<engine::Collider>() : nullptr;
  }

  static int CountOf(const std::string& event) {
    int n = 0;
    for (const std::string& e : Events()) n += e == event ? 1 : 0;
    return n;
  }

  LevelRig rig;
};

// The well room, shown as after its door: the machine, the chest and the lever.
class WellRoomTest : public OverlayRigTest {
 protected:
  void OpenWell() {
    Open([this](SceneBuilder& b) { well = BuildWell01Room(b, rig); });
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_Well);
    StepFrames(2);
    engine::Aurix::ClearCalls();
  }
  // One press released where it started, and the shutters' run after it.
  void PressButton(int button) {
    Tap("WellButton" + std::to_string(button));
    StepSeconds(0.6f);
  }
  void SetAllRightFaces() {
    for (int i = 0; i < 3; ++i) {
      const WellPyramid& p = WellPyramids()[static_cast<std::size_t>(i)];
      for (int k = 0; k < (p.right - p.start + 6) % 6; ++k) PressButton(i + 1);
    }
  }
  // The lid slid to the left, out of the lever's way.
  void SlideLidAside() {
    const engine::Vector2 from = test::ScreenPointOf("WellLid");
    Press(from);
    for (int i = 1; i <= 15; ++i) Hold(1, {from.x - 17.0f * static_cast<float>(i), from.y});
    Release();
    StepFrames(2);
  }
  // The lever grabbed and the finger taken down to the right of it; it stays held.
  void PullLeverDown() {
    const engine::Vector2 pivot = At(Obj("ChestLever")->transform()->position());
    Press(pivot);
    Hold(4, {pivot.x + 40, pivot.y - 200});
  }

  // An object of the room by its path below it, hidden or not.
  engine::GameObject* InRoom(const std::string& path) const {
    engine::Transform* t = well.room->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }

  RoomFurnishing well;
};

}  // namespace game::testing
