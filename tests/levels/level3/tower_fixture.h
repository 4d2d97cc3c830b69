/*
 * Builds a chain of tower ladders for one sister in a room object, puts a swipe camera on the
 * rig's camera, and offers taps aimed at world points. OpenTower has to run first, since it fills
 * the pointers that the tap helpers and the tests use.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level3/ladder.h"
#include "levels/level3/tower_ladder.h"
#include "levels/level3/tower_text.h"
#include "scenes/level3/tower03_room.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// One sister's chain of tower ladders inside a room object that can be left, with the
// tower's swipe camera on the rig's camera.
class TowerTest : public PuzzleRigTest {
 protected:
  // Both flags are static and outlive the scene, so a test that ends while a ladder is moving
  // would otherwise hand them to the next one.
  void TearDown() override {
    TowerLadder::LadderMoving = false;
    Ladder::MovingDown = false;
    PuzzleRigTest::TearDown();
  }
  // `more` runs after the chain is built, so it can add objects that refer to `cam` or `chain`.
  void OpenTower(bool brenna = true, const std::function<void(SceneBuilder&)>& more = {}) {
    SisterSet::SetBrenna(brenna);
    Open([this, brenna, more](SceneBuilder& b) {
      SceneNode camNode(b, camera->gameObject());
      cam = camNode.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
        v.startingAtTop = false;
        v.min = 0;
        v.max = TowerHeights::kTop;
      });
      room = b.Object("Room");
      chain = BuildTowerLadderChain(b, room, brenna, cam);
      if (more) more(b);
    });
  }
  void TapAt(const engine::Vector3& world) {
    Press(At(world));
    Release();
    StepFrames(2);
  }
  void TapLadder(int i) {
    TapAt(chain.ladders[static_cast<std::size_t>(i)]->transform()->position());
  }
  int Count(const std::string& event) const {
    const std::vector<std::string> all = Events();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }

  VerticalSwipeCam* cam = nullptr;
  engine::GameObject* room = nullptr;
  TowerLadderChain chain;
};

}  // namespace game::testing
