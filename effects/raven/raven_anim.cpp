/*
 * Moves three blend values between 0 and 1 at fixed rates and hands them to the animator. They
 * keep advancing without an animator, so one assigned later picks up the current state.
 */
#include "effects/raven/raven_anim.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/mathf.h"
#include "framework/input/developer_keys.h"

namespace game {

using engine::Mathf;

namespace {

constexpr int kLanding = engine::Animator::StringToHash("Landing");
constexpr int kPicking = engine::Animator::StringToHash("Picking");
constexpr int kFlyingLayer = 1;
constexpr float kDamp = 0.3f;  // seconds

}  // namespace

void RavenAnim::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  // A full rise takes 0.1 s and a full fall 0.4 s.
  flying = Mathf::Clamp01(flying + dt * 5.0f * (IsFlying ? 2.0f : -0.5f));
  landing = Mathf::Clamp01(landing + dt * 0.4f * (IsFlying ? 2.0f : -8.0f));
  const bool picks = engine::Input::GetKey(DeveloperKeys::Of(DevKey::RavenPicks));
  picking = Mathf::Clamp01(picking + dt * 10.0f * (picks ? 1.0f : -1.0f));
  engine::Animator* a = animator.get();
  if (!a) return;
  a->SetLayerWeight(kFlyingLayer, flying);
  // Passing four times the frame time makes the damping settle faster than kDamp alone suggests.
  a->SetFloat(kLanding, landing, kDamp, 4.0f * dt);
  a->SetFloat(kPicking, picking, kDamp, 4.0f * dt);
}

}  // namespace game
