#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "levels/level3/morse_button.h"
#include "levels/level3/morse_indicator.h"
#include "levels/level3/morse_machine.h"
#include "levels/level3/morse_spark.h"
#include "scenes/level3/morse_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The telegraph at the origin before the rig's camera, its times set to whole frames.
class MorseTest : public PuzzleRigTest {
 protected:
  void OpenMachine() {
    Open([this](SceneBuilder& b) {
      room = b.Object("Room");
      piece = BuildMorsePiece(b, room, {0, 0, 0});
      m = piece.machine;
      m->holdTime = 8 * kFrame;
    });
  }
  engine::Vector2 KeyAt() const { return At(m->coll->transform()->position()); }
  // A press on the key held for `frames` frames, then released, and the key's tilt back.
  void Key(int frames) {
    Press(KeyAt());
    Hold(frames - 1, KeyAt());
    Release();
    StepSeconds(0.3f);
  }
  void Enter(const std::array<bool, MorseMachine::kElements>& entry) {
    for (bool dash : entry) Key(dash ? 16 : 2);
  }
  void Request() { m->StartRoutine(m->MorseResponse()); }
  int Count(const std::string& event) const {
    const std::vector<std::string> all = Events();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }

  engine::GameObject* room = nullptr;
  MorsePiece piece;
  MorseMachine* m = nullptr;
};

}  // namespace game::testing
