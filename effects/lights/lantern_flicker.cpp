/*
 * Scales the stored sprite colour's alpha by smooth noise sampled at a moving point.
 */
#include "effects/lights/lantern_flicker.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/horvik_math.h"

namespace game {

using namespace engine;

void LanternFlicker::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  // Lanterns share one clock, so only this offset sets their noise apart.
  offset = Random::Range(0.0f, 10000.0f);
  if (SpriteRenderer* s = spriteRenderer.get()) {
    color = s->color;
  } else {
    Debug::LogWarning("LanternFlicker on {0}: no sprite renderer; nothing flickers",
                      gameObject()->name());
  }
}

void LanternFlicker::Update() {
  SpriteRenderer* s = spriteRenderer.get();
  if (!s) return;
  const float noise = Mathf::PerlinNoise(2 * Time::realtimeSinceStartup() + offset, 0.25f);
  // Built from the colour taken in Awake, so changes never add up; noise 0.5 gives 0.775.
  s->color = HorvikMath::A(color, noise * 0.45f + 0.55f);
}

}  // namespace game
