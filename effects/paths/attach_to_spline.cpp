/*
 * Asks the path for a placement and applies it to the object, in LateUpdate so that a path rebuilt
 * in Update is already current.
 */
#include "effects/paths/attach_to_spline.h"

#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

void AttachToSpline::Place(engine::Transform* target, const Spline& path, float fraction) {
  const Placement p = path.GetPlacement(fraction);
  // Only z is kept: a path heading right has angle 0 and gives 90 degrees.
  target->SetPositionAndRotation(p.pos,
                                 engine::Quaternion::Euler(0, 0, p.rot.eulerAngles().z + 90));
}

void AttachToSpline::LateUpdate() {
  if (const Spline* path = spline.get()) {
    Place(transform(), *path, offset);
  } else if (!missingLogged_) {
    // Set before logging, so a missing path is reported once, not every frame.
    missingLogged_ = true;
    engine::Debug::LogError("AttachToSpline on {0}: no path; the object stays where it is",
                            gameObject()->name());
  }
}

}  // namespace game
