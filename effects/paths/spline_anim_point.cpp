/*
 * Adds up scaled frame time and turns it into an eased back-and-forth fraction, which places the
 * object on its path late in the frame.
 */
#include "effects/paths/spline_anim_point.h"

#include "effects/paths/attach_to_spline.h"
#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void SplineAnimPoint::LateUpdate() {
  time += engine::Time::deltaTime() * speed;
  // PingPong folds the growing time back into 0..1: a time of 1.25 gives 0.75, which SmoothStep
  // eases to about 0.84.
  offset = Mathf::SmoothStep(0, 1, Mathf::PingPong(time, 1));
  if (const Spline* path = spline.get()) {
    AttachToSpline::Place(transform(), *path, offset);
  } else if (!missingLogged_) {
    missingLogged_ = true;
    engine::Debug::LogError("SplineAnimPoint on {0}: no path; the object stays where it is",
                            gameObject()->name());
  }
}

}  // namespace game
