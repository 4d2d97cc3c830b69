/*
 * Each frame eases a force of its own toward the shared wind, then turns the lamp pivots by an
 * angle made from that force and a running phase. Momentum lasts between frames, so the force
 * overshoots and settles. Offsets pair with pivots by index, so the order must stay fixed.
 */
#include "effects/lights/lantern_animator.h"

#include <cstddef>

#include "effects/lights/i_lamp_pivot.h"
#include "effects/lights/lantern_swing.h"
#include "effects/wind_and_force.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"

namespace game {

using namespace engine;

// A lean plus a swing about it: force 0.5 leans 5 degrees and swings 5 either way, so 0 to 10.
float LanternAnimator::SwingAngle(float force, float phase) {
  return force * 10 + Mathf::Lerp(3, 7, Mathf::Abs(force)) * LanternSwing(phase);
}

void LanternAnimator::OnEnable() {
  if (setup) return;
  setup = true;
  randomOffset.clear();
  for (std::size_t i = 0; i < lampPivots.size(); ++i) {
    randomOffset.push_back(Random::Range(0.0f, 345.0f));
  }
  if (lampPivots.empty()) {
    Debug::LogWarning("LanternAnimator on {0}: no lamp pivots; nothing swings",
                      gameObject()->name());
  }
}

void LanternAnimator::Update() {
  const float dt = Time::deltaTime();
  momentum = Mathf::Lerp(momentum, (WindAndForce::CurrentForce - myForce) * 0.25f, dt * 0.75f);
  myForce += momentum;
  // Summed up, so a change of force alters the speed without a jump in phase.
  animTime += dt * 0.5f * (Mathf::Abs(myForce) * 1.25f + 1);
  // A pivot added after the first enabling has no offset of its own: it swings at 0.
  for (std::size_t i = 0; i < lampPivots.size(); ++i) {
    ILampPivot* pivot = lampPivots[i].get();
    if (!pivot) continue;
    const float offset = i < randomOffset.size() ? randomOffset[i] : 0.0f;
    pivot->FaceIt(
        Quaternion::AngleAxis(SwingAngle(myForce, animTime * 2 + offset), Vector3::forward));
  }
}

}  // namespace game
