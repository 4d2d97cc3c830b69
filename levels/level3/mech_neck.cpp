/*
 * Swings the neck to random angles with pauses between them. NeckAnim only writes current; Update
 * turns that value into the rotations of neck, throat and hinge. The loop runs while activeAnim is
 * set, and OnEnable starts it again when an awake bird is shown.
 */
#include "levels/level3/mech_neck.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

float MechNeck::Angle() const {
  const float z = transform()->localEulerAngles().z;
  // Euler angles are taken as 0 to 360, so 350 becomes -10 and a swing starting there does not go
  // the long way round.
  return z > 180 ? z - 360 : z;
}

void MechNeck::OnEnable() {
  if (activeAnim) StartRoutine(NeckAnim());
}

void MechNeck::EnableAnim(bool active) {
  activeAnim = active;
  StartRoutine(NeckAnim());
}

void MechNeck::Update() {
  if (activeAnim) transform()->SetLocalRotation(Quaternion::AngleAxis(current, Vector3::forward));
  // The neck's place in its range sets the other two: at 10 in -20 to 20, l is 0.75, which gives
  // the throat 5 degrees and the hinge 2.5.
  const float l = Mathf::InverseLerp(angleRange.x, angleRange.y, current);
  if (Transform* t = throat.get()) {
    t->SetLocalRotation(
        Quaternion::AngleAxis(Mathf::Lerp(throatRange.x, throatRange.y, l), Vector3::forward));
  }
  if (Transform* h = hinge.get()) {
    h->SetLocalRotation(
        Quaternion::AngleAxis(Mathf::Lerp(hingeRange.x, hingeRange.y, l), Vector3::forward));
  }
}

Routine MechNeck::NeckAnim() {
  float t = 0;
  while (activeAnim) {
    t -= std::floor(t);
    const float start = Angle();
    const float end = Random::Range(moveRange.x, moveRange.y);
    while (t < 1) {
      // A factor of 4 makes a full swing from 0 to 1 last a quarter of a second.
      t += 4 * Time::deltaTime();
      current = Mathf::SmoothStep(start, end, t);
      co_await NextFrame();
    }
    t = 0;
    const float pause = Random::Range(0.5f, 4.0f);
    while (t < pause) {
      t += Time::deltaTime();
      co_await NextFrame();
    }
    if (!activeAnim) break;
  }
}

}  // namespace game
