/*
 * Turns real time into a roll angle each frame and passes it to a FaceCenter, which adds it to the
 * facing; without one nothing sways.
 */
#include "effects/trees/foliage_sway.h"

#include "effects/lights/lantern_swing.h"
#include "effects/trees/face_center.h"
#include "effects/wind_and_force.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace game {

void FoliageSway::Awake() {
  if (!faceCenter) faceCenter = GetComponent<FaceCenter>();
  // A random phase keeps neighbouring sprites from swaying in step.
  offset = engine::Random::Range(0.0f, 345.0f);
}

float FoliageSway::SwayAngle(float t) const {
  return LanternSwing(t * 0.6f * WindAndForce::FoliageMulti + offset) * range;
}

void FoliageSway::Update() {
  FaceCenter* face = faceCenter.get();
  if (!face) return;
  face->FaceIt(engine::Quaternion::Euler(0, 0, SwayAngle(engine::Time::realtimeSinceStartup())));
}

}  // namespace game
