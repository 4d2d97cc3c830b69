/*
 * Computes the vignette's breathing factor from Perlin noise sampled along real time.
 */
#include "framework/fade/vignette_anim.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

float VignetteAnim::Flicker() const {
  float noise =
      engine::Mathf::PerlinNoise(engine::Time::realtimeSinceStartup() * flickerSpeed, 0.2f);
  // Noise 0.5 with flicker 0.2 gives 0.9; noise 1 gives 1 at any flicker.
  return (noise - 1.0f) * flicker + 1.0f;
}

}  // namespace game
