/*
 * Show picks the text for the current sister, measures its letters and starts a numbered run of
 * the animation. TextAnim first works out each letter's offset, turn and pace, then rewrites the
 * letter quads each frame, while BlobFade runs beside it on the backdrop. Both stop when run_ no
 * longer matches their own number. Awake must have cached the text component, or Show only sets
 * its flag.
 */
#include "levels/level3/tower_text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "interface/text/xml_text.h"

namespace game {

using namespace engine;

namespace {

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

void TowerText::Awake() {
  tmp = GetComponent<Typeset>();
  xmlText = GetComponent<XmlText>();
  if (Typeset* t = tmp.get()) fontMat = t->fontMaterial();
}

void TowerText::OnEnable() {
  // The text stays hidden until Show has been called once; showingText keeps that across later
  // enables.
  if (Typeset* t = tmp.get()) t->SetEnabled(showingText);
  if (SpriteRenderer* b = blob.get()) b->SetEnabled(false);
}

void TowerText::Show() {
  showingText = true;
  Typeset* t = tmp.get();
  if (!t) return;
  t->SetEnabled(true);
  if (XmlText* x = xmlText.get()) {
    x->ID = SisterSet::Brenna() ? brennaID : isoldeID;
    x->SetText();
  }
  // Setup comes after SetText so that the letters measured are those of the chosen text.
  meshText.Setup(t);
  const std::uint32_t run = ++run_;
  StartRoutine(TextAnim(run));
}

Vector3 TowerText::CharWiggle(float offset) const {
  const float now = Time::time();
  return Vector3(Mathf::Lerp(-1, 1, Mathf::PerlinNoise(offset * 476.2f + now, 0.5547f)),
                 Mathf::Lerp(-1, 1, Mathf::PerlinNoise(offset * 8776.2f + now, 0.5547f)), 0);
}

void TowerText::SetSoftness(float v) {
  if (Material* m = fontMat.get()) {
    m->SetFloat(UnderlaySoftness, v);
    m->SetFloat(OutlineSoftness, v);
  }
}

void TowerText::ShowAtRest() {
  SetSoftness(0);
  // The per-letter tables hold kTable entries, so letters beyond that are left alone.
  const int n = std::min(meshText.charCount, kTable);
  for (int i = 0; i < n; ++i) {
    if (!meshText.validChar[static_cast<std::size_t>(i)]) continue;
    const Vector3* rest = meshText.RestQuad(i);
    Vector3* live = meshText.LiveQuad(i);
    if (!rest || !live) continue;
    for (int v = 0; v < 4; ++v) live[v] = rest[v];
    meshText.SetCharColor(i, Color32(255, 255, 255, 255));
  }
  meshText.UpdateGeometry();
  meshText.UpdateColors();
  if (SpriteRenderer* b = blob.get()) {
    b->SetEnabled(true);
    b->color = Color(1, 1, 1, kBlobAlpha);
  }
}

Routine TowerText::TextAnim(std::uint32_t run) {
  Transform* me = transform();
  const Transform* src = source.get();
  // The source is brought into this object's space, where the letter quads are; without one the
  // letters start from the origin.
  const Vector3 localSource = src ? me->InverseTransformPoint(src->position()) : Vector3::zero;
  const int n = std::min(meshText.charCount, kTable);
  float e = 0;
  float d = 0;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!meshText.validChar[k]) continue;
    const Vector3* rest = meshText.RestQuad(i);
    if (!rest) continue;
    // The midpoint of two opposite corners is the letter's centre.
    charOffets[k] = (rest[0] + rest[2]) * 0.5f;
    // e and d are the largest squared distances from the origin and from the source; they scale
    // the ratios below to between 0 and 1.
    e = std::max(e, charOffets[k].sqrMagnitude());
    d = std::max(d, (charOffets[k] - localSource).sqrMagnitude());
  }
  // No letters, or all of them on the text's centre: nothing to fly, so no 0/0.
  if (!(e > 0) || !(d > 0)) {
    ShowAtRest();
    co_return;
  }
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!meshText.validChar[k]) continue;
    const float a = charOffets[k].sqrMagnitude() / e;
    const float b = (charOffets[k] - localSource).sqrMagnitude() / d;
    const auto r = static_cast<float>(Random::Range(-200, 200));
    // With r at 0, a letter at the origin turns 300 degrees and the farthest one 1020; r shifts
    // that by up to 200 either way.
    charAngles[k] = (a * 300 * 2.4f + 300 + r) * (leftSide ? -1.0f : 1.0f);
    // The pace never falls below 1, so every letter is home when t reaches 1. With no random part,
    // a = 1 and b = 0 give 1, while a = 0 gives 1.5, which arrives at t = 2/3.
    animAccel[k] = Mathf::Lerp(1, 2 - a * (1 - b) + Random::Range(0.0f, 0.2f), 0.5f);
  }
  StartRoutine(BlobFade(run));
  animating_ = true;
  float x = 0;
  while (true) {
    // At 0.21 per second the whole flight takes about 4.8 seconds.
    x = Mathf::Clamp01(x + kSpeed * Time::deltaTime());
    const float t = 1 - std::pow(1 - x, 1.1f);
    const float T = Mathf::SmoothStep(0, 1, t);
    SetSoftness(1 - t * t);
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!meshText.validChar[k]) continue;
      const Vector3* rest = meshText.RestQuad(i);
      Vector3* live = meshText.LiveQuad(i);
      if (!rest || !live) continue;
      const float c = Mathf::Clamp01(animAccel[k] * t);
      const float s = Mathf::SmoothStep(0, 1, c);
      // Mostly the fourth power of s, so letters stay bunched near the moving centre until late.
      // With the default curve, c = 0.5 gives 0.8 * 0.0625 + 0.2 * 0.5 = 0.15.
      const float grow = Mathf::Lerp(s * s * s * s, growCurve.Evaluate(c), 0.2f);
      const float u = Mathf::Lerp(s, T, 0.25f);
      // P is the moving centre the letters circle: it slides from the source to the origin, with
      // the dip curve added to its height.
      const Vector3 P =
          localSource * Mathf::SmoothStep(1, 0, u) + Vector3::up * dipCurve.Evaluate(u);
      const float left = 1 - c;
      // The orbit unwinds with the fourth power of what is left: halfway, a 1020 degree turn is
      // down to about 64.
      const Vector3 position =
          P + Quaternion::AngleAxis(left * left * left * left * charAngles[k], Vector3::forward) *
                  (charOffets[k] * grow);
      const float scale = Mathf::Lerp(2.5f, 1, s * s);
      const Quaternion quad =
          Quaternion::AngleAxis(left * left * charAngles[k] * 0.7f, Vector3::forward);
      for (int v = 0; v < 4; ++v) live[v] = position + quad * ((rest[v] - charOffets[k]) * scale);
      const std::uint8_t sb = Byte(s);
      meshText.SetCharColor(i, Color32(sb, sb, sb, sb));
    }
    meshText.UpdateGeometry();
    meshText.UpdateColors();
    co_await NextFrame();
    // Checked after each wait, so an older run writes no more letters once a newer Show has begun.
    if (run != run_) co_return;
    if (t >= 1) break;
  }
  animating_ = false;
}

Routine TowerText::BlobFade(std::uint32_t run) {
  SpriteRenderer* b = blob.get();
  if (!b) co_return;
  b->SetEnabled(true);
  Transform* bt = b->transform();
  bt->SetPosition(transform()->position());
  if (Typeset* text = tmp.get()) {
    const Vector3 size = text->bounds().size() * 0.9f;
    b->SetSize({size.x, size.y});
  }
  float t = 0;
  while (true) {
    t += kSpeed * Time::deltaTime();
    // The fade starts at t = 0.3 and is complete at 0.8; at 0.55 the opacity is half of
    // kBlobAlpha.
    if (SpriteRenderer* s = blob.get())
      s->color = Color(1, 1, 1, Mathf::SmoothStep(0, kBlobAlpha, (t - 0.3f) * 2));
    co_await NextFrame();
    if (run != run_) co_return;
    if (t >= 1) break;
  }
}

}  // namespace game
