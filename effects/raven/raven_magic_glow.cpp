/*
 * Drives the raven's eye glow and beak rays from one brightness value. Start builds the glow
 * sprite; StartGlowing launches Glow, which moves glowyness_ up and back down over several frames.
 * LateUpdate combines that value with the beak's lerp and noise, and writes the poses, scales and
 * alphas.
 */
#include "effects/raven/raven_magic_glow.h"

#include "effects/raven/raven_beak.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Color;
using engine::Mathf;

void RavenMagicGlow::Start() {
  engine::GameObject* glow = engine::GameObject::Create("GlowEyes");
  engine::SpriteRenderer* eye = parent.get();
  if (eye) glow->transform()->SetParent(eye->transform(), false);  // lands on the eye sprite
  // Keeping the world pose here leaves the glow on the eye while this object becomes its parent.
  glow->transform()->SetParent(transform(), true);
  engine::SpriteRenderer* sr = glow->AddComponent<engine::SpriteRenderer>();
  sr->sprite = eyeGlow;
  sr->SetSortingOrder((eye ? eye->sortingOrder() : 0) + 2);
  sr->color = Color::white.WithAlpha(0);
  eyeSR_ = sr;
  eyeTransform_ = glow->transform();
}

void RavenMagicGlow::StartGlowing() {
  if (Raven_Beak* b = beak.get()) b->OpenYourBeak();
  StartRoutine(Glow());
}

void RavenMagicGlow::LateUpdate() {
  engine::Transform* glow = eyeTransform_.get();
  if (const engine::SpriteRenderer* eye = parent.get(); glow && eye) {
    glow->SetPositionAndRotation(eye->transform()->position(), eye->transform()->rotation());
  }
  engine::Transform* light = beakLight.get();
  if (const engine::Transform* from = beakLightParent.get(); light && from) {
    light->SetPositionAndRotation(from->position(), from->rotation());
    light->SetLocalScale(from->localScale());
  }
  const Raven_Beak* b = beak.get();
  // Without a beak, open is 0, so the rays are squashed flat and fully transparent.
  const float open = b ? b->lerp : 0.0f;
  if (engine::Transform* scaler = rayScaler.get()) {
    scaler->SetLocalScale({1, open, 1});
    scaler->SetLocalEulerAngles({0, 0, 8.5f * open});
  }
  // Noise of 0..1 becomes 0.2..0.6: at full glowyness the eyes flicker between those alphas, and
  // the rays are scaled further by open.
  const float n =
      0.2f + 0.4f * Mathf::PerlinNoise(engine::Time::realtimeSinceStartup() * 6.0f, 0.35f);
  if (engine::SpriteRenderer* sr = eyeSR_.get()) sr->color = Color::white.WithAlpha(glowyness_ * n);
  if (engine::SpriteRenderer* ray = beakRay.get())
    ray->color = Color::white.WithAlpha(n * open * glowyness_);
}

engine::Routine RavenMagicGlow::Glow() {
  glowyness_ = 0;
  while (glowyness_ < 1) {
    glowyness_ += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(1.2f);
  // Falling at 10 per second takes about 6 frames at 60 fps, against 60 for the rise.
  while (glowyness_ > 0) {
    glowyness_ -= 10.0f * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

}  // namespace game
