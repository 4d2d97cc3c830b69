/*
 * Rotates each feather from the copied bone's rotation plus a sine, using phases fixed when the
 * component is enabled.
 */
#include "effects/raven/raven_tail.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Mathf;

void Raven_Tail::OnEnable() {
  const std::size_t n = tails.size();
  offsets_.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    // Four feathers get phases of 0, 90, 180 and 270 degrees.
    offsets_[i] = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
  }
  animTime_ = 0;
}

void Raven_Tail::Update() {
  animTime_ += engine::Time::deltaTime() * speed;
  const engine::Transform* mimic = mimicThis.get();
  const engine::Quaternion base = mimic ? mimic->localRotation() : engine::Quaternion::identity;
  // Feathers added to tails after enabling have no phase yet and stay unposed.
  for (std::size_t i = 0; i < tails.size() && i < offsets_.size(); ++i) {
    if (engine::Transform* t = tails[i].get()) {
      const float z = (Mathf::Sin(animTime_ + offsets_[i]) + 1.0f) * range;
      t->SetLocalRotation(base * engine::Quaternion::Euler(0, 0, z));
    }
  }
}

}  // namespace game
