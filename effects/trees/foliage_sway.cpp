#include "effects/trees/foliage_sway.h"

#include "effects/trees/face_center.h"
#include "effects/wind_and_force.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace game {

using engine::Mathf;

void FoliageSway::Awake() {
  if (!faceCenter) faceCenter = GetComponent<FaceCenter>();
  offset = engine::Random::Range(0.0f, 345.0f);
}

float FoliageSway::SwayAngle(float t) const {
  const float a =
      Mathf::SmoothStep(0, 1, Mathf::PingPong(t * 0.6f * WindAndForce::FoliageMulti + offset, 1));
  return Mathf::Lerp(Mathf::SmoothStep(-1, 1, a), Mathf::Lerp(-1, 1, a), 0.85f) * range;
}

void FoliageSway::Update() {
  FaceCenter* face = faceCenter.get();
  if (!face) return;
  face->FaceIt(engine::Quaternion::Euler(0, 0, SwayAngle(engine::Time::realtimeSinceStartup())));
}

}  // namespace game
