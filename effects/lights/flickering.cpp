#include "effects/lights/flickering.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/horvik_math.h"

namespace game {

using namespace engine;

void Flickering::Awake() {
  if (!sR) sR = GetComponent<SpriteRenderer>();
}

void Flickering::Update() {
  if (isFlickering) return;
  if (!sR) {
    warned_.Warn("Flickering on {0}: no sprite renderer; it never flickers", gameObject()->name());
    return;
  }
  if (Random::value() >= flickerActivate) StartRoutine(Flicker());
}

Routine Flickering::Flicker() {
  isFlickering = true;
  owner_ = true;
  const float duration = Random::Range(0.2f, 0.6f);
  const float seed = Random::Range(0.0f, 111111.0f);
  float level = 1;
  float t = 0;
  while (t < duration) {
    const float p = Mathf::PerlinNoise(t * 100 + seed, seed);
    level = Mathf::Lerp(level, Mathf::Clamp01(p * p * 2), Time::deltaTime() * 5);
    if (SpriteRenderer* sprite = sR.get()) sprite->color = HorvikMath::A(sprite->color, level);
    co_await NextFrame();
    t += Time::deltaTime();
  }
  EndFlicker();
}

void Flickering::EndFlicker() {
  if (!owner_) return;
  owner_ = false;
  isFlickering = false;
  if (SpriteRenderer* sprite = sR.get()) sprite->color = HorvikMath::A(sprite->color, 1);
}

void Flickering::OnDisable() {
  // A routine outlives a component that is only disabled, and one cut off with its object
  // never reaches its end: either way the flag and the alpha are put back here.
  StopAllRoutines();
  EndFlicker();
}

}  // namespace game
