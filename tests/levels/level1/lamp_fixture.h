#pragma once

#include "effects/paths/spline.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody2d.h"
#include "levels/level1/bulb_collider.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/moth.h"
#include "levels/level1/sm_text_manager.h"
#include "scenes/level1/lamp_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The house's lamp piece as the house builds it (bulb on its hinge, pull switch, moth and
// path), before the rig's camera ten units back, with a find counter for the moth.
class LampTest : public PuzzleRigTest {
 protected:
  static constexpr engine::Vector3 kCeiling{3.7f, 2.85f, 0};

  void OpenLamp() {
    Open([this](SceneBuilder& b) {
      SceneNode room = b.Object("Room");
      finds = b.Object("Finds", room).Add<SMTextManager>();
      lamp = BuildLampPiece(b, room, kCeiling, finds);
    });
  }

  engine::Rigidbody2D* Body() const {
    return lamp.bulb->gameObject()->GetComponent<engine::Rigidbody2D>();
  }
  engine::Vector3 BulbPos() const { return lamp.bulb->transform()->position(); }
  // Steps until the moth has left its path, at most `seconds`.
  void FlyIn(float seconds = 6) {
    for (float t = 0; t < seconds && lamp.moth->state == MothState::Flight; t += kFrame) {
      StepFrames(1);
    }
  }

  SMTextManager* finds = nullptr;
  LampPiece lamp;
};

}  // namespace game::testing
