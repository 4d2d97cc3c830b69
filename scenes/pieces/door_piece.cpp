/*
 * Makes a door object with its collider and copies the settings into the DragCalendarDoor that
 * swings it.
 */
#include "scenes/pieces/door_piece.h"

#include "engine/physics/box_collider.h"
#include "puzzles/drag_calendar_door.h"

namespace game {

using namespace engine;

DragCalendarDoor* BuildDoorPiece(SceneBuilder& b, const DoorPieceSettings& settings,
                                 GameObject* parent) {
  SceneNode door = b.Object(settings.name, parent).At(settings.localPosition).Layer("CastOrder0");
  door.Add<BoxCollider>([](BoxCollider& c) {
    // Half the width of 1, so the collider runs from x 0 to 1 and its edge lies on the hinge.
    c.center = {0.5f, 0, 0};
    c.size = {1, 1.5f, 0.1f};
  });
  return door.Add<DragCalendarDoor>([&](DragCalendarDoor& d) {
    d.minAng = settings.minAng;
    d.maxAng = settings.maxAng;
    d.speed = settings.speed;
    d.sound = settings.sound;
    d.doorIdentifier = settings.doorIdentifier;
  });
}

}  // namespace game
