#include "puzzles/turn_control.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/cameras/move_camera_swipe.h"

namespace game::TurnControl {

using namespace engine;

bool IveBeenTapped(const Collider* own) {
  Camera* cam = Camera::main();
  if (!cam || !own) return false;
  Vector3 pointer = Input::mousePosition();
  pointer.z = 0;
  RaycastHit hit;
  return Physics::Raycast(cam->ScreenPointToRay(pointer), hit) && hit.collider == own;
}

// The hub's quarter snap rounds the same way.
float SnapAngle(float snapThis, int divider) {
  return MoveCameraSwipe::SnapAngle(snapThis, divider);
}

}  // namespace game::TurnControl
