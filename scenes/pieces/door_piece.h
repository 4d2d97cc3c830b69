#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "puzzles/door_identifier.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class DragCalendarDoor;

// A small hinged door swung with horizontal strokes (the calendar's or a post box's):
// its box collider on a cast layer, pressed through the input service and the main
// camera. The collider stands off the hinge, as a door's leaf does.
struct DoorPieceSettings {
  std::string name = "Door";
  engine::Vector3 localPosition{};
  float minAng = 0;  // degrees, local y under the finger
  float maxAng = 90;
  float speed = 8;  // fraction of the way to the aim per second
  std::string sound = "_01house_opening_door";
  DoorIdentifier doorIdentifier = DoorIdentifier::Calendar;
};
DragCalendarDoor* BuildDoorPiece(SceneBuilder& b, const DoorPieceSettings& settings,
                                 engine::GameObject* parent = nullptr);

}  // namespace game
