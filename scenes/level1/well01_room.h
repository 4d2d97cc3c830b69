#pragma once

#include <array>

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-1 well with its treasure machine and the ticket-booth button. Everything
// stands before the camera's close-up of the well (the rig at z 24, the camera 10 units
// behind it), on the plane z 24.
RoomFurnishing BuildWell01Room(SceneBuilder& b, LevelRig& rig);

// The machine's three pyramids: six symbol faces each, the face in front at the start,
// and the right one. A press turns a pyramid one face on.
struct WellPyramid {
  std::array<const char*, 6> faces;
  int start;
  int right;
  float x;  // world
};
const std::array<WellPyramid, 3>& WellPyramids();

}  // namespace game
