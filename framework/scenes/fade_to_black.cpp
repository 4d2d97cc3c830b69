#include "framework/scenes/fade_to_black.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scenes/scene_changer.h"

namespace game {

using namespace engine;

namespace {
// 0 to 1 over `seconds` of game clock since `start`; a length of 0 or less is done.
float Progress(double start, float seconds) {
  if (!(seconds > 0.0f)) return 1.0f;
  return Mathf::Clamp01(static_cast<float>((Time::timeAsDouble() - start) / seconds));
}
}  // namespace

void FadeToBlack::Awake() { DontDestroyOnLoad(gameObject()); }

void FadeToBlack::Start() { Apply(0.0f); }

void FadeToBlack::Apply(float alpha) {
  if (SpriteRenderer* sr = sprite.get()) {
    Color c = spriteColor;
    c.a = alpha;
    sr->color = c;
  }
  spriteColor.a = alpha;
}

Routine FadeToBlack::FadeIn() {
  Ref<FadeToBlack> self = this;
  const double start = Time::timeAsDouble();
  for (;;) {
    FadeToBlack* f = self.get();
    if (!f) co_return;
    float a = Progress(start, f->fadeInTime);
    f->Apply(a);
    if (a >= 1.0f) break;
    co_await NextFrame();
  }
  // One loader run per request: the loader's own cover finds it running.
  SceneChanger* changer = self ? self->sceneChanger.get() : nullptr;
  if (changer && !changer->loading()) co_await changer->SceneLoader();
}

Routine FadeToBlack::FadeOut() {
  Ref<FadeToBlack> self = this;
  const double start = Time::timeAsDouble();
  for (;;) {
    FadeToBlack* f = self.get();
    if (!f) co_return;
    float a = 1.0f - Progress(start, f->fadeOutTime);
    f->Apply(a);
    if (a <= 0.0f) co_return;
    co_await NextFrame();
  }
}

}  // namespace game
