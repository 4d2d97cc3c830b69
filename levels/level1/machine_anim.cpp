/*
 * Advances one clock and poses every part from it, so the parts keep their phases and hold still
 * while the rate is zero.
 */
#include "levels/level1/machine_anim.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void MachineAnim::AnimPart::SetTime(float t) const {
  Transform* part = trans.get();
  if (!part) return;
  const float s = Mathf::Sin(offset + speed * t);
  // With s at 0.5, hardness 2 and amount 10, this gives 7.5 degrees instead of 5.
  const float degrees = Mathf::Sign(s) * (1 - Mathf::Pow(1 - Mathf::Abs(s), hardness)) * amount;
  part->SetLocalRotation(Quaternion::AngleAxis(degrees, Vector3::forward));
}

void MachineAnim::Update() {
  time += Time::deltaTime() * multi * animSpeed;
  for (const AnimPart& part : parts) part.SetTime(time);
}

}  // namespace game
