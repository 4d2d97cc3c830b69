/*
 * Draws a mark that drifts on noise while its routines fade, stretch or drop it. Update rewrites
 * the position each frame from animPos, so the routines move the mark by changing animPos, not the
 * transform. Growth and stop requests share the counter call: a running growth compares it with
 * its own number and ends when they differ.
 */
#include "levels/level3/morse_indicator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"

namespace game {

using namespace engine;

void MorseIndicator::Awake() {
  pos = animPos = transform()->localPosition();
  // A random phase keeps the marks from drifting in step.
  r = Random::Range(0.0f, 5000.0f);
}

void MorseIndicator::Update() {
  // Real time keeps the drift going when game time is scaled or stopped.
  const float s = r + 0.7f * Time::realtimeSinceStartup();
  const float x = Mathf::Lerp(-1, 1, Mathf::PerlinNoise(s + 0.754f, 0.654f));
  const float y = Mathf::Lerp(-1, 1, Mathf::PerlinNoise(s + 856.754f, 97.654f));
  transform()->SetLocalPosition(animPos + kDrift * Vector3(x, y, 0));
}

void MorseIndicator::SetWidth(float width) {
  if (SpriteRenderer* s = sR.get()) s->SetSize({width, 1});
}

void MorseIndicator::SetAlpha(float alpha) {
  if (SpriteRenderer* s = sR.get()) s->color = Color(color.r, color.g, color.b, alpha);
}

float MorseIndicator::Alpha() const {
  const SpriteRenderer* s = sR.get();
  return s ? s->color.a : 0;
}

void MorseIndicator::JustShow(bool isLong) {
  SetAlpha(1);
  SetWidth(isLong ? growScale : 1);
}

void MorseIndicator::JustHide() { SetAlpha(0); }

Routine MorseIndicator::GrowAnim() {
  // Undoes the drop that an earlier FadeOut left in animPos.
  animPos = pos;
  const int mine = ++call;
  float t = 0;
  const float start = Alpha();
  SetWidth(1);
  // Appear.
  while (t < fadeTime && call == mine) {
    t += Time::deltaTime();
    const float l = t / fadeTime;
    const float scale = Mathf::SmoothStep(0.5f, 1, l);
    transform()->SetLocalScale({scale, scale, scale});
    SetAlpha(Mathf::SmoothStep(start, 1, l) * color.a);
    co_await NextFrame();
  }
  if (call != mine) co_return;
  // Hold: a release now leaves a dot.
  while (t < shortTime && call == mine) {
    t += Time::deltaTime();
    co_await NextFrame();
  }
  if (call != mine) co_return;
  // Stretch.
  t = 0;
  // The clock ran on from the fade into the hold, so with the defaults 0.3 is already past 0.2 and
  // the stretch starts about 0.3 seconds after the press.
  while (t < growTime && call == mine) {
    t += Time::deltaTime();
    SetWidth(Mathf::SmoothStep(1, growScale, t / growTime));
    co_await NextFrame();
  }
  // Released mid-stretch: back to a dot at half speed. A finished stretch stays a dash.
  if (t > 0 && t < growTime && call != mine) {
    while (t > 0) {
      // Released 0.1 seconds into the stretch, the mark takes 0.2 seconds to shrink back.
      t -= Time::deltaTime() / 2;
      SetWidth(Mathf::SmoothStep(1, growScale, t / growTime));
      co_await NextFrame();
    }
  }
}

Routine MorseIndicator::FadeOut(int offset) {
  if (offset > 0) co_await WaitForSeconds(kFadeOffset * static_cast<float>(offset));
  // The block goes with this routine if the room is left before the fall ends.
  CutScene::Block block;
  float t = 0;
  const float start = Alpha();
  while (t < fadeTime) {
    // At rate 0.4 a fadeTime of 0.3 lasts 0.75 seconds.
    t += kFadeRate * Time::deltaTime();
    const float l = t / fadeTime;
    const float scale = Mathf::SmoothStep(0.5f, 1, 1 - l);
    transform()->SetLocalScale({scale, scale, scale});
    SetAlpha(Mathf::SmoothStep(start, 0, l) * color.a);
    // The square makes the drop gather speed, down to 0.61 below rest.
    animPos = pos + Vector3(0, -0.61f * l * l, 0);
    co_await NextFrame();
  }
  block.End();
}

}  // namespace game
