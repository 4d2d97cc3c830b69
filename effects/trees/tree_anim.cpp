#include "effects/trees/tree_anim.h"

#include <algorithm>

#include "effects/lod/sprite_lod_update.h"
#include "effects/sorting/sprite_sort_help.h"
#include "effects/trees/face_center.h"
#include "effects/trees/tree_animator.h"
#include "effects/wind_and_force.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void TreeAnim::Setup() {
  const std::size_t n = pieces.size();
  for (std::size_t i = 1; i < n; ++i) {
    engine::Transform* piece = pieces[i].get();
    engine::Transform* below = pieces[i - 1].get();
    if (piece && below) piece->SetParent(below, true);
  }
  angles.assign(n, 0.0f);
  scale.assign(n, 1.0f);
  for (std::size_t i = 0; i < n; ++i) {
    if (const engine::Transform* piece = pieces[i].get()) scale[i] = piece->localScale().x;
  }
  randomSeed = engine::Random::Range(0.0f, 1.0f);
}

void TreeAnim::AnimUpdate(float animTime, float windDir, bool newSet) {
  const float dt = engine::Time::deltaTime();
  const float w = Mathf::Abs(windDir);
  const float t = animTime + dt * Mathf::Lerp(1, w, 0.7f);
  // Every tree of a kind reads the same gust in a frame: the last one is kept.
  static float lastGustAt = 0, lastGust = Mathf::PerlinNoise(0, 0.354f);
  const float gustAt = windChangeSpeed * t;
  if (gustAt != lastGustAt) {
    lastGustAt = gustAt;
    lastGust = Mathf::PerlinNoise(gustAt, 0.354f);
  }
  windFactor = lastGust;

  // Set-up may not have run (a template used as it is): only the pieces it measured move.
  const std::size_t n = std::min({pieces.size(), angles.size(), scale.size()});
  const float nf = static_cast<float>(pieces.size());
  const float f = 0.9f * w + 0.1f;
  const float bend = Mathf::Lerp(windMin, windMax, windFactor);
  const float turbulence = Mathf::Min(4.0f, WindAndForce::TurbulenceMulti);
  const float stretch = w * WindAndForce::TurbulenceMulti * 0.16f + 0.05f;
  // Read once: the pose writes below could alias these fields for the compiler, which
  // would reload and recompute them for every piece. Grouped as the sums were written.
  const float swayAt = placementOffset + randomSeed + t * swaySpeed;
  const float randomAt = randomSpeed * (t + randomSeed * 254.4f);
  const float gust = 0.1f * windFactor;
  const float sway = swayAmount, swayStep = swayOffset, randomStep = randomOffset;
  const float randomness = randomAmount, gustNow = windFactor;
  const float stretchAt = t * 4.0f, stretchStep = 2.0f * swayOffset;
  for (std::size_t i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    // Upper pieces bend more.
    const float e = 1.0f / (nf - (0.3f * fi + 0.3f * nf));
    const float s = Mathf::Sin(swayAt + swayStep * fi);
    const float r = Mathf::PerlinNoise(randomAt + randomStep * fi, 0.354f);
    const float target =
        f * s * sway * (e + gust) - e * bend * windDir + f * e * (r - 0.5f) * randomness;
    const float angle = newSet ? target : angles[i] + (target - angles[i]) * dt * 4.0f;
    angles[i] = angle;

    engine::Transform* piece = pieces[i].get();
    if (!piece) continue;
    // About +z alone: built directly, the hottest line of a hub's frame.
    const float half = angle * 0.5f * Mathf::Deg2Rad;
    piece->SetLocalRotation(engine::Quaternion(0, 0, Mathf::Sin(half), Mathf::Cos(half)));
    const float p = Mathf::PingPong((stretchAt - stretchStep * fi) * turbulence, 1);
    const float x = OwnLerp(1, 1 + p * stretch, e * e * gustNow);
    piece->SetLocalScale(Vector3(x, 1, 1) * scale[i]);
  }
}

void TreeAnim::SetActive(const Vector3& pos, float animOffset) {
  active = true;
  placementOffset = animOffset;
  engine::Transform* t = transform();
  t->SetPosition(pos);
  const TreeAnimator* animator = TreeAnimator::Inst();
  const float extra = animator ? animator->GetExtraScale(pos) : 0.0f;
  t->SetLocalScale(Vector3::one * (extra + 3.0f));
  if (FaceCenter* face = faceCenter.get()) face->FaceIt(false);
  for (const auto& helper : sortHelper) {
    if (SpriteSortHelp* h = helper.get()) h->ForceSort();
  }
  for (const auto& lod : spriteLods) {
    if (SpriteLODUpdate* l = lod.get()) l->UpdateSprite();
  }
}

void TreeAnim::SetInActive() {
  active = false;
  transform()->SetPosition(kParked);
}

}  // namespace game
