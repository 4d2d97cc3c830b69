/*
 * Writes rotation and scale outright each frame, late enough to read the parent's updated pose.
 */
#include "effects/raven/raven_leg_feathers.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void Raven_LegFeathers::LateUpdate() {
  engine::Transform* t = transform();
  const engine::Transform* parent = t->parent();
  float d = Mathf::Repeat((parent ? parent->localEulerAngles().z : 0.0f) - defaultAngle, 360.0f);
  // A deviation of 350 degrees becomes -10, so the feathers turn by 3.5, not -122.5.
  if (d > 180) d -= 360;
  t->SetLocalEulerAngles({0, 0, -0.35f * d});
  const float s =
      1.0f + 0.01f * Mathf::Sin(15.0f * engine::Time::realtimeSinceStartup() + animOffset);
  t->SetLocalScale({s, s, 1});
}

}  // namespace game
