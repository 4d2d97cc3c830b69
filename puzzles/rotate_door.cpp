/*
 * Dragging turns the door in place: an axis reading of 0.5 at rotSpeed 10 gives 5 degrees.
 */
#include "puzzles/rotate_door.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

void RotateDoor::OnMouseDrag() {
  engine::Transform* t = transform();
  t->RotateAround(t->position(), engine::Vector3::up, engine::Input::GetAxis("Mouse X") * rotSpeed);
}

}  // namespace game
