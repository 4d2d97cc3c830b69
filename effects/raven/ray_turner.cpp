/*
 * Rotates each child ray by noise around the local rotation stored at enabling.
 */
#include "effects/raven/ray_turner.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void RayTurner::OnEnable() {
  // Cleared so that enabling again does not append a second set.
  rays_.clear();
  rotations_.clear();
  for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>()) {
    rays_.emplace_back(t);
    rotations_.push_back(t->localRotation());
  }
}

void RayTurner::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  for (std::size_t i = 1; i < rays_.size(); ++i) {
    engine::Transform* t = rays_[i].get();
    if (!t) continue;
    // The large step per index moves each ray to its own stretch of noise, so they do not tremble
    // in unison.
    const float p = Mathf::PerlinNoise(static_cast<float>(i) * 264.213f + now * speed, 536.0f);
    // 2p clamps at 1: half the time a ray rests at +5 degrees.
    t->SetLocalRotation(rotations_[i] *
                        engine::Quaternion::Euler(0, 0, Mathf::Lerp(-5, 5, 2.0f * p)));
  }
}

}  // namespace game
