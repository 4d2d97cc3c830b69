/*
 * Runs the full-screen fade as a routine that moves the overlay's colour between a neutral tint
 * and the gradient colour. Progress, call number, blend mode and colour are static, so running
 * fades share them and they outlive a scene. Starting a fade takes a new call number, which makes
 * older ones quit at their next step.
 */
#include "framework/fade/fade.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/horvik_math.h"
#include "framework/fade/effect_cam.h"

namespace game {

float Fade::VignetteFactor() {
  Fade* f = Inst();
  return f ? 1.0f - 0.65f * f->visibility : 1.0f;
}

Routine Fade::FadeAnim(bool fadeIn, float seconds) {
  // Held as a Ref and fetched again after each frame, since the fade can be destroyed while the
  // routine waits.
  Ref<Fade> self = Inst();
  if (!self) co_return;
  const int callNumber = ++fadeCallNumber;
  const float startValue = self->visibility;
  const float endValue = fadeIn ? 0.0f : 1.0f;
  // A fade of no length (or less) is over after its first step, without 0 x inf.
  const bool instant = !(seconds > 0.0f);
  const float fadeSpeed = instant ? 0.0f : 1.0f / seconds;
  lerp = 0;
  if (GameObject* obj = self->fadeObject.get(); obj && !obj->activeInHierarchy()) {
    obj->SetActive(true);
  }
  // White leaves a multiplied picture unchanged, black an added one. Both colours are fixed here,
  // so a SetColor during the fade is overwritten by its next step.
  const Color tintColor = multiply ? Color::white : Color::black;
  const Color toColor = EffectCam::ToggledOn ? color : tintColor;

  for (;;) {
    Fade* f = self.get();
    if (!f) co_return;
    // Tested before lerp advances, so an outnumbered fade never touches the newer one's progress.
    if (lerp >= 1.0f || fadeCallNumber != callNumber) {
      // Only the newest fade in may take the overlay away; a fade out leaves it covering.
      if (HorvikMath::SameAs(endValue, 0.0f) && fadeCallNumber == callNumber) {
        if (GameObject* obj = f->fadeObject.get()) obj->SetActive(false);
      }
      co_return;
    }
    // A 4 second fade at 0.02 s a frame adds 0.005 a step.
    lerp = instant ? 1.0f : lerp + Time::deltaTime() * fadeSpeed;
    float t = fadeIn ? 1.0f - lerp : lerp;
    float a = f->fadeCurve.Evaluate(t);
    f->visibility = Mathf::SmoothStep(startValue, endValue, a);
    if (std::shared_ptr<Material> m = f->SpriteMaterial()) {
      m->SetColor(GradientColor, Color::Lerp(tintColor, toColor, a));
    }
    // The last colour stays up for one frame before the next pass ends the fade.
    co_await NextFrame();
  }
}

void Fade::HideFade() {
  Fade* f = Inst();
  if (!f) return;
  if (GameObject* obj = f->fadeObject.get()) obj->SetActive(false);
}

void Fade::SetColor(Color c) {
  color = c;
  if (std::shared_ptr<Material> m = SpriteMaterial()) m->SetColor(GradientColor, c);
}

void Fade::SetMulti(bool multiplyMode) {
  if (multiplyMode == multiply) return;
  if (SpriteRenderer* sr = spriteRenderer.get()) sr->SetSharedMaterial(multiplyMode ? multi : add);
  multiply = multiplyMode;
}

void Fade::OnEnable() {
  if (GameObject* obj = fadeObject.get()) obj->SetActive(false);
}

void Fade::Start() {
  // Every scene with an effect camera comes in from the gradient colour.
  visibility = 1;
  // lerp may still hold the previous scene's value, and FadeAnim resets it only once it runs.
  lerp = 0;
  StartRoutine(FadeAnim(true, 4));
}

std::shared_ptr<Material> Fade::SpriteMaterial() {
  SpriteRenderer* sr = spriteRenderer.get();
  if (!sr) {
    saidNoSprite_.Warn("Fade '{0}': no sprite renderer set; the fade draws nothing", name());
    return nullptr;
  }
  return sr->material();
}

}  // namespace game
