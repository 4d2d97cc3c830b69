#pragma once

// "Level3" as the game builds it, loaded as one sister, with a room entered the way the
// hub's door leaves it and its tap targets checked through the main camera.
#include <string>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "scenes/scene_list.h"
#include "tests/scenes/room_hit.h"
#include "tests/support/engine_test.h"

namespace game::testing {

class Level3RoomTest : public test::EngineTest {
 protected:
  // `root` is put before every path ExpectHit is given, e.g. "RoomManager/House03/".
  explicit Level3RoomTest(std::string root = "") : root_(std::move(root)) {}

  void LoadLevel3() {
    RegisterScenes();
    LoadSceneNow("Level3");
    StepFrames(2);
  }
  void LoadLevel3(bool brenna) {
    SisterSet::SetBrenna(brenna);
    LoadLevel3();
  }
  // The room shown and the camera rig where the hub's door leaves it, not yet stepped.
  void ShowRoom(Room::Name room) {
    RoomManager::Inst()->ActivateRoom(room);
    engine::GameObject::Find("CamRig")->transform()->SetLocalPosition({0, 0, 24});
  }
  void EnterRoom(Room::Name room) {
    ShowRoom(room);
    StepFrames(2);
  }
  void ExpectHit(const std::string& path, OnScreen onScreen = OnScreen::kRequired) {
    ExpectHitThroughMainCamera(app::FindObjectIncludingHidden(root_ + path), path, onScreen);
  }

 private:
  std::string root_;
};

}  // namespace game::testing
