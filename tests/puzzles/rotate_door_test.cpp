/*
 * Checks that a door turns about its own y axis by the horizontal mouse movement times rotSpeed,
 * but not before a press on it or after the release.
 */
#include "puzzles/rotate_door.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST_F(PuzzleRigTest, RotateDoorTurnsByTheMouseAxisOnlyWhileDraggedOnIt) {
  RotateDoor* door = nullptr;
  Open([&](SceneBuilder& b) {
    SceneNode node = b.Object("Door").At({0, 0, 0});
    node.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {2, 2, 0.1f}; });
    door = node.Add<RotateDoor>([](RotateDoor& d) { d.rotSpeed = 2; });
  });
  const Vector2 c = At({0, 0, 0});
  Hold(1, {c.x + 400, c.y});
  Hold(1, {c.x + 300, c.y});
  EXPECT_FLOAT_EQ(door->transform()->eulerAngles().y, 0.0f) << "no drag without a press on it";
  // Brings the pointer back before the press, so the 300-pixel jump is not counted as part of the
  // drag.
  Hold(1, c);
  Press(c);
  const float start = door->transform()->eulerAngles().y;
  // The axis reads a tenth of the pixels moved, and rotSpeed doubles it: 20 pixels give 4 degrees
  // and the next 30 give 6.
  Hold(1, {c.x + 20, c.y});  // "Mouse X" 2: 4 degrees
  Hold(1, {c.x + 50, c.y});  // 3: 6 more
  EXPECT_NEAR(engine::Mathf::DeltaAngle(start, door->transform()->eulerAngles().y), 10.0f, 1e-3f);
  EXPECT_NEAR(door->transform()->position().x, 0.0f, 1e-5f) << "about its own position";
  Release();
  const float released = door->transform()->eulerAngles().y;
  Hold(1, {c.x + 300, c.y});
  EXPECT_FLOAT_EQ(door->transform()->eulerAngles().y, released);
}

}  // namespace
}  // namespace game::testing
