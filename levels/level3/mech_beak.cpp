/*
 * Poses the beak and brows from a single openness value; each part that is not set is skipped. At
 * 0.5 the top half stands at 12.5 degrees and the bottom at -10 with the default angles.
 */
#include "levels/level3/mech_beak.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void MechBeak::Animate(float lerp) {
  auto turn = [lerp](Transform* t, float open) {
    if (t) t->SetLocalRotation(Quaternion::AngleAxis(open * lerp, Vector3::forward));
  };
  turn(top.get(), openTop);
  turn(bottom.get(), openBottom);
  turn(brow.get(), openBrow);
  turn(brow2.get(), openBrow2);
  Transform* low = bottom.get();
  const Transform* closed = a.get();
  const Transform* open = b.get();
  // The lower half also shifts as it turns, which needs both of its marker places.
  if (low && closed && open) {
    low->SetLocalPosition(Vector3::Lerp(closed->localPosition(), open->localPosition(), lerp));
  }
}

}  // namespace game
