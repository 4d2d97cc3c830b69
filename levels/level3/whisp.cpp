/*
 * Start gives each glow its own random place in the noise, and the update then derives position,
 * size and opacity from one shared clock. Opacity is scaled by visibility, so at 0 the glows are
 * fully transparent.
 */
#include "levels/level3/whisp.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

namespace {

float P(float v) { return Mathf::PerlinNoise(v, 0.35f); }

}  // namespace

void Whisp::Start() {
  if (const SpriteRenderer* first = glows[0].get()) c = first->color;
  offset = Random::Range(0.0f, 100000.0f);
  for (int k = 0; k < kGlows; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (SpriteRenderer* g = glows[i].get()) transforms[i] = g->transform();
    offsets[i] = Random::Range(0.0f, 100000.0f);
  }
}

void Whisp::Update() {
  time += Time::deltaTime();
  for (int k = 0; k < kGlows; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const float o = offsets[i];
    if (Transform* t = transforms[i].get()) {
      // Noise from 0 to 1 is stretched to -1 to 1 and then by 1.5: 0.75 gives 0.75. The added
      // constants keep the two axes from moving together.
      t->SetLocalPosition(Vector3(2 * P(time + o) - 1, 2 * P(time + o + 2754) - 1, 0) * 1.5f);
      t->SetLocalScale(Vector3::one * (kGlowScale * (0.5f * P(2.5f * time + o + 9422) + 0.5f)));
    }
    if (SpriteRenderer* g = glows[i].get())
      g->color = Color(c.r, c.g, c.b, visibility * (0.5f * P(7 * time + o + 122) + 0.5f));
  }
  // PingPong at half speed makes one full bob every 4 seconds, between -0.5 and 0.5.
  if (Transform* u = upDown.get())
    u->SetLocalPosition(
        Vector3::up * (Mathf::SmoothStep(-1, 1, Mathf::PingPong(0.5f * time + offset, 1)) * 0.5f));
}

void Whisp::SetDepth(int depth) {
  for (auto& g : glows) {
    if (SpriteRenderer* s = g.get()) s->SetSortingOrder(depth);
  }
}

}  // namespace game
