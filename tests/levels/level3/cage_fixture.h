#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/mech_anim_enable.h"
#include "levels/level3/rotate_name_wheel.h"
#include "levels/level3/wheel_name_manager.h"
#include "scenes/level3/bird_piece.h"
#include "scenes/level3/cage_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The cage's lock below the origin and the bird above it, before the rig's camera, in a
// room object that can be left.
class CageTest : public PuzzleRigTest {
 protected:
  void OpenCage() {
    Open([this](SceneBuilder& b) {
      room = b.Object("Room");
      bird = BuildBirdPiece(b, room, {0, 1.5f, 0}, nullptr);
      cage = BuildCagePiece(b, room, {0, -1.5f, 0}, bird.wake, nullptr);
    });
  }
  RotateNameWheel* Wheel(int i) const { return cage.wheels[static_cast<std::size_t>(i)]; }
  engine::Vector2 WheelAt(int i) const { return At(Wheel(i)->transform()->position()); }
  void TapWheel(int i, int times = 1) {
    for (int k = 0; k < times; ++k) {
      Press(WheelAt(i));
      Release();
      StepSeconds(0.3f);
    }
  }
  // A press on the wheel, moved by dy pixels over ten frames, not yet released.
  void Drag(int i, float dy) {
    const engine::Vector2 p = WheelAt(i);
    Press(p);
    for (int f = 1; f <= 10; ++f) Hold(1, {p.x, p.y + dy * static_cast<float>(f) / 10});
  }
  float Turn(int i) const { return Wheel(i)->transform()->localEulerAngles().z; }
  void SolveByTaps() {
    for (int w = 0; w < 3; ++w) TapWheel(w, CageName::kRight[static_cast<std::size_t>(w)]);
    StepFrames(2);
  }
  void TapBird() {
    Press(At(bird.song->transform()->position()));
    Release();
  }
  int Count(const std::string& event) const {
    const std::vector<std::string> all = Events();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }

  engine::GameObject* room = nullptr;
  BirdPiece bird;
  CagePiece cage;
};

}  // namespace game::testing
