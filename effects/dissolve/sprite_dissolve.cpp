#include "effects/dissolve/sprite_dissolve.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/input/developer_keys.h"

namespace game {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

namespace {

// Progress per second of a dissolve played by the component: 1.33 s in all.
constexpr float kPlaySpeed = 0.75f;

// A random whole number of degrees 0..359 about the forward axis.
Quaternion RandomRoll() {
  return Quaternion::AngleAxis(static_cast<float>(Random::Range(0, 360)), Vector3::forward);
}

// The integer part of a texture coordinate when that pixel lies in [low, high), else
// -1. Checked as a float first: a point far off the sprite must not overflow the cast.
int PixelIn(float coord, float low, float high) {
  if (!(coord > -1.0f) || !(coord < high)) return -1;
  const int pixel = static_cast<int>(coord);  // toward zero: -0.5 is pixel 0
  return static_cast<float>(pixel) >= low ? pixel : -1;
}

}  // namespace

SpeckAnim::SpeckTrans::SpeckTrans(engine::SpriteRenderer* speck, Color magic)
    : transform(speck->transform()),
      renderer(speck),
      gameObject(speck->gameObject()),
      startPos(speck->transform()->position()),
      magicColor(magic) {
  Randomize();
  startRot = RandomRoll();
  speck->transform()->SetLocalRotation(startRot);
  speck->color = color.WithAlpha(0);
}

void SpeckAnim::SpeckTrans::Randomize() {
  spin = Random::Range(60.0f, 200.0f);
  if (Random::Range(0, 2) == 0) spin = -spin;
  fadeSpeed = Random::Range(1.0f, 2.0f);
  magicSpeed = Random::Range(0.5f, 1.5f);
  dir = (RandomRoll() * Vector3::up) * 2.0f;
  if (engine::SpriteRenderer* r = renderer.get()) r->color = color.WithAlpha(0);
}

void SpeckAnim::SpeckTrans::SetLerps(float animLerp, float magicLerp, float sizeLerp,
                                     float fadeLerp) {
  engine::SpriteRenderer* r = renderer.get();
  engine::Transform* t = transform.get();
  if (!r || !t) return;
  const float gone = 1.0f - Mathf::Pow(1.0f - Mathf::Clamp01(fadeSpeed * fadeLerp), 3.0f);
  // Rounding can leave the cubic ease a hair past its end; a colour never goes below 0.
  // The sampled alpha scales it, so a speck over a clear pixel never shows.
  const float alpha = Mathf::Max(Mathf::SmoothStep(1, 0, gone), 0.0f) * color.a;
  const Color shifted = Color::Lerp(color, magicColor, magicSpeed * magicLerp);
  r->color = shifted.WithAlpha(alpha);
  t->SetPosition(startPos + dir * animLerp);
  t->SetRotation(startRot * Quaternion::AngleAxis(spin * animLerp, Vector3::forward));
  t->SetLocalScale(Vector3::one * sizeLerp);
}

void SpeckAnim::Warn(const char* what) {
  warned_.Warn("SpeckAnim on {0}: {1}; nothing dissolves", gameObject()->name(), what);
}

Color SpeckAnim::IntersectsSprite(const Vector3& pos) const {
  const engine::SpriteRenderer* renderer = sR.get();
  if (!renderer || !sprite_ || !tex_) return Color::clear;
  const Vector3 q = renderer->worldToLocalMatrix().MultiplyPoint3x4(pos);
  const float ppu = sprite_->pixelsPerUnit();
  const engine::Rect rect = sprite_->textureRect();
  const int x = PixelIn(static_cast<float>(tex_->width()) * 0.5f + ppu * q.x, rect.x,
                        Mathf::Floor(rect.xMax()));
  const int y = PixelIn(static_cast<float>(tex_->height()) * 0.5f + ppu * q.y, rect.y,
                        Mathf::Floor(rect.yMax()));
  if (x < 0 || y < 0) return Color::clear;
  return tex_->GetPixel(x, y);
}

void SpeckAnim::OnEnable() {
  specks_.clear();
  engine::SpriteRenderer* renderer = sR.get();
  if (!renderer) {
    Warn("no sprite renderer set");
    return;
  }
  sprite_ = renderer->sprite;
  tex_ = sprite_ ? sprite_->texture() : nullptr;
  if (!sprite_) {
    Warn("its renderer shows no sprite");
  } else if (!tex_) {
    Warn("its sprite has no texture");
  }
  const engine::Transform* group = specGroup.get();
  if (!group) {
    Warn("no speck group set");
    return;
  }
  for (engine::SpriteRenderer* speck :
       group->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (speck->transform() == group) continue;  // the group holds the specks; it is none
    SpeckTrans& made = specks_.emplace_back(speck, magicColor);
    made.color = IntersectsSprite(speck->transform()->position());
  }
}

void SpeckAnim::Update() {
  if (playIt) {
    const float step = engine::Time::deltaTime() * kPlaySpeed;
    animLerp = Mathf::Clamp01(animLerp + (reverse ? -step : step));
    if (engine::Input::GetKeyDown(DeveloperKeys::Of(DevKey::ReplayDissolve))) {
      for (SpeckTrans& speck : specks_) speck.Randomize();
      animLerp = reverse ? 1.0f : 0.0f;
    }
  }
  // The colour shift is complete at about 0.107 of the progress; the fade starts at 0.1.
  const float m = Mathf::Pow(Mathf::SmoothStep(0, 1, animLerp * 9.375f), 3.0f);
  const float f = Mathf::Clamp01(animLerp - 0.1f) * 1.1111112f * 1.4f;
  for (SpeckTrans& speck : specks_) {
    speck.SetLerps(animLerp, m * maxMagic, animLerp * maxSize, f);
  }
  // Whole for the first 0.035 of the progress, gone at about 0.097.
  if (engine::SpriteRenderer* renderer = sR.get()) {
    const float alpha = 1.0f - 16.1917f * Mathf::Clamp01(animLerp - 0.035f);
    renderer->color = Color::white.WithAlpha(Mathf::Max(alpha, 0.0f));
  }
}

}  // namespace game
