/*
 * Poses beetle legs and wing covers from animTime alone, keeping no state between calls; the
 * caller advances the clock and supplies the wings' rest rotations.
 */
#include "effects/beetle_limbs.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void PaddleBeetleLimbs(const std::vector<engine::Ref<engine::Transform>>& legsA,
                       const std::vector<engine::Ref<engine::Transform>>& legsB,
                       const std::array<engine::Ref<engine::Transform>, 2>& wings,
                       const std::array<Quaternion, 2>& wingrots, float animTime) {
  auto yaw = [](float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); };
  // The ping-pong goes 0 to 1 and back in 1/3 of a unit of animTime, and the double easing makes
  // the legs linger at both ends.
  const float a =
      Mathf::SmoothStep(-40, 40, Mathf::SmoothStep(0, 1, Mathf::PingPong(animTime * 6, 1)));
  for (std::size_t i = 0; i < 3; ++i) {
    if (i < legsA.size()) {
      if (engine::Transform* t = legsA[i].get()) t->SetLocalRotation(yaw(a));
    }
    if (i < legsB.size()) {
      if (engine::Transform* t = legsB[i].get()) t->SetLocalRotation(yaw(-a));
    }
  }
  const float w = Mathf::SmoothStep(0, -30, Mathf::PingPong(animTime * 7, 1));
  // Turning from the stored rest rotation, not the current one, keeps the flap from adding up over
  // calls.
  if (engine::Transform* t = wings[0].get()) t->SetLocalRotation(wingrots[0] * yaw(-w));
  if (engine::Transform* t = wings[1].get()) t->SetLocalRotation(wingrots[1] * yaw(w));
}

}  // namespace game
