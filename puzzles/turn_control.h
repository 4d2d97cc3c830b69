#pragma once

#include "engine/core/routine.h"

namespace engine {
class Collider;
class Transform;
struct Quaternion;
struct Vector3;
}  // namespace engine

namespace game {

// What the puzzle controls that poll the pointer themselves share.
namespace TurnControl {

// The own-collider tap test: the nearest collider on the default ray-cast layers under
// the pointer, seen from the main camera, is `own`. A nearer collider hides the control;
// the input service's blocking does not apply.
bool IveBeenTapped(const engine::Collider* own);

// The step rounding of the snapping controls: the nearest multiple of 360 / divider, an
// exact half going to the even multiple; it never wraps (with 48 steps 359 gives 360).
// A divider of 0 or less leaves the angle as it is.
float SnapAngle(float snapThis, int divider);

// The snap easing started on release: moves *value from where it stands to
// SnapAngle(*value, steps) in 1 / speed seconds (speed > 0), linearly, one step a frame
// from the release frame on, ending exactly on the step. With `turn` each step also sets
// that transform's local rotation to (0, 0, *value). It ends early, leaving *value where
// it is, at the first step that finds *held set (the control grabbed again).
// Start it on the component that owns value, held and turn: the pointers live no longer
// than that component, and its routines end with it.
engine::Routine SnapAnimation(float* value, const bool* held, engine::Transform* turn, int steps,
                              float speed);

// The pointer's direction around a world point as the main camera shows it: degrees
// counter-clockwise from the screen's right, in (-180, 180]. False without a main camera.
bool PointerAngleAround(const engine::Vector3& worldPoint, float& degrees);

// The direction of a world axis in the xy plane, in degrees counter-clockwise from +x,
// in (-180, 180].
float PlanarAngle(const engine::Vector3& axis);

// The grab of a knob turned round its centre: the finger's angle around the part less the
// angle of the part's right axis, so that the turn starts without a jump (0 without a
// main camera).
float KnobBaseAngle(const engine::Transform& part);

// A held knob follows the finger: ang = the finger's angle around the part less
// baseAngle, and the part's world rotation becomes ang about the world z axis (any other
// tilt is lost). False, and nothing turned, without a main camera.
bool KnobTurn(engine::Transform& part, float baseAngle, float& ang);

// How far a part's up axis turned from one world rotation to the next the short way,
// 0 to 180 degrees, whichever way it went.
float TurnedAngle(const engine::Quaternion& before, const engine::Quaternion& after);

}  // namespace TurnControl

}  // namespace game
