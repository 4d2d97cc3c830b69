/*
 * Pointer and angle arithmetic for controls that keep their own state: the caller holds baseAngle,
 * ang and the held flag. KnobBaseAngle at the grab and KnobTurn in the held frames are a pair, the
 * first measuring the gap between finger and part, the second taking it off again. SnapAnimation
 * then eases the released angle to a step.
 */
#include "puzzles/turn_control.h"

#include <cassert>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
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

Routine SnapAnimation(float* value, const bool* held, Transform* turn, int steps, float speed) {
  assert(value && held && speed > 0);
  const float startAngle = *value;
  // The goal is fixed at the start: with 16 steps, 22.5 degrees apart, a release at 100 eases to
  // 90.
  const float endAngle = SnapAngle(startAngle, steps);
  float lerp = 0;
  // The flag is tested after each wait and before the next write, so a new grab's angle is not
  // overwritten by the old easing.
  while (lerp < 1 && !*held) {
    lerp += Time::deltaTime() * speed;
    // start + (end - start) need not round back to end: the last step lands on it exactly.
    *value = lerp >= 1 ? endAngle : startAngle + (endAngle - startAngle) * lerp;
    if (turn) turn->SetLocalEulerAngles({0, 0, *value});
    co_await NextFrame();
  }
}

bool PointerAngleAround(const Vector3& worldPoint, float& degrees) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  const Vector3 s = cam->WorldToScreenPoint(worldPoint);
  const Vector3 pointer = Input::mousePosition();
  degrees = Mathf::Atan2(pointer.y - s.y, pointer.x - s.x) * Mathf::Rad2Deg;
  return true;
}

float PlanarAngle(const Vector3& axis) { return Mathf::Atan2(axis.y, axis.x) * Mathf::Rad2Deg; }

float KnobBaseAngle(const Transform& part) {
  float pointerAngle = 0;
  if (!PointerAngleAround(part.position(), pointerAngle)) return 0;
  // With the finger at 50 and the right axis at 30 the base is 20; when the finger reaches 80,
  // KnobTurn gives 60, so both have turned by 30.
  return pointerAngle - PlanarAngle(part.right());
}

bool KnobTurn(Transform& part, float baseAngle, float& ang) {
  float pointerAngle = 0;
  if (!PointerAngleAround(part.position(), pointerAngle)) return false;
  ang = pointerAngle - baseAngle;
  part.SetRotation(Quaternion::Euler(0, 0, ang));
  return true;
}

float TurnedAngle(const Quaternion& before, const Quaternion& after) {
  const float w =
      Quaternion::FromToRotation(before * Vector3::up, after * Vector3::up).eulerAngles().z;
  // Folds a turn the other way round onto the short one: 350 becomes 10.
  return w > 180 ? 360 - w : w;
}

}  // namespace game::TurnControl
