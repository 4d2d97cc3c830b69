#pragma once

namespace engine {
class Collider;
}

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

}  // namespace TurnControl

}  // namespace game
