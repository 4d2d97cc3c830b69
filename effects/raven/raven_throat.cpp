/*
 * Takes the stronger of two causes, head tilt and beak opening, and blends each feather's angle by
 * it.
 */
#include "effects/raven/raven_throat.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

float Raven_Throat::Ruffle() const {
  const engine::Transform* h = head.get();
  float a = (h ? h->localEulerAngles().z : 0.0f) + 30.0f;
  // A head at 350 degrees gives 380, wrapped to 20, which downMulti then weights.
  if (a > 180) a -= 360;
  if (a > 0) a *= downMulti;
  float r = Mathf::InverseLerp(0, maxAngle, Mathf::Abs(a));
  if (const engine::Transform* beak = beakControll.get()) {
    // A beak at 40 degrees ruffles by half.
    r = Mathf::Max(r, 0.5f * beak->localEulerAngles().z / 40.0f);
  }
  return r;
}

void Raven_Throat::LateUpdate() {
  const float r = Ruffle();
  for (const ThroatFeather& f : feathers) {
    if (engine::Transform* t = f.transform.get()) {
      t->SetLocalRotation(
          engine::Quaternion::Euler(0, 0, Mathf::LerpAngle(f.angles.x, f.angles.y, r)));
    }
  }
}

}  // namespace game
