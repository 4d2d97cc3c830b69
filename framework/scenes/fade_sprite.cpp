#include "framework/scenes/fade_sprite.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

bool FadeSprite::isVisible() const {
  SpriteRenderer* sr = m_sprite.get();
  return sr && sr->color.a == m_maxAlpha;
}

bool FadeSprite::isHidden() const {
  SpriteRenderer* sr = m_sprite.get();
  return sr && sr->color.a == m_minAlpha;
}

Routine FadeSprite::FadeIn() { return Run(true); }
Routine FadeSprite::FadeOut() { return Run(false); }

Routine FadeSprite::Run(bool up) {
  // The fader may be awaited by another component: check it is still there each frame.
  Ref<FadeSprite> self = this;
  if (!m_sprite) co_return;
  for (;;) {
    FadeSprite* f = self.get();
    SpriteRenderer* sr = f ? f->m_sprite.get() : nullptr;
    if (!sr) co_return;
    float alpha = sr->color.a;
    bool reached = up ? alpha >= f->m_maxAlpha : alpha <= f->m_minAlpha;
    if (reached) {
      sr->color.a = up ? f->m_maxAlpha : f->m_minAlpha;
      // Equal bounds would turn round within the same step for ever.
      if (f->m_continuous && f->m_minAlpha != f->m_maxAlpha) {
        f->StartRoutine(up ? f->FadeOut() : f->FadeIn());
      }
      co_return;
    }
    co_await NextFrame();
    f = self.get();
    sr = f ? f->m_sprite.get() : nullptr;
    if (!sr) co_return;
    float step = f->m_fadeSpeed * Time::deltaTime();
    sr->color.a += up ? step : -step;
  }
}

void FadeSprite::Start() {
  m_sprite = GetComponent<SpriteRenderer>();
  SpriteRenderer* sr = m_sprite.get();
  if (!sr) {
    Debug::LogError("FadeSprite: No SpriteRenderer found!");
    return;
  }
  sr->color.a = m_startsVisible ? m_maxAlpha : m_minAlpha;
  // Equal bounds leave nothing to fade (and a routine that ends at once is not started).
  if (m_fadeOnAwake && m_minAlpha != m_maxAlpha)
    StartRoutine(m_startsVisible ? FadeOut() : FadeIn());
}

}  // namespace game
