/*
 * Keeps the title logo in step with the language by polling. Update compares the wanted sprite
 * with currentSprite and starts Anim on a change; fadeAnim numbers the fades so that an older one
 * gives way.
 */
#include "interface/logo_switch.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "interface/text/language_set.h"

namespace game {

using namespace engine;

std::shared_ptr<Sprite> LogoSwitch::LanguageSprite() const {
  const Language current = LanguageSet::GetLanguage();
  for (const LanguageLogo& entry : logos) {
    if (entry.language == current) return entry.logo;
  }
  return defaultLogo;
}

void LogoSwitch::Start() {
  sR = GetComponent<SpriteRenderer>();
  if (!sR) {
    Debug::LogWarning("LogoSwitch '{0}': no sprite renderer on its object; the logo stays unset",
                      gameObject()->name());
  }
  // Recorded at once, so the first Update finds no change and the logo appears without a fade.
  currentSprite = LanguageSprite();
  if (SpriteRenderer* r = sR.get()) r->sprite = currentSprite;
}

void LogoSwitch::Update() {
  std::shared_ptr<Sprite> wanted = LanguageSprite();
  // Sprites are compared, not languages: two languages sharing a logo cause no fade.
  if (wanted == currentSprite) return;
  currentSprite = wanted;
  StartRoutine(Anim(std::move(wanted)));
}

Routine LogoSwitch::Anim(std::shared_ptr<Sprite> newSprite) {
  const int number = ++fadeAnim;
  float t = 0;
  // A fade that interrupts another goes on from the current alpha, e.g. 0.3, without a jump.
  const float start = sR ? sR->color.a : 1.0f;
  while (t < 1 && number == fadeAnim) {
    t += Time::deltaTime() * kFadeSpeed;
    if (SpriteRenderer* r = sR.get()) r->color = Color(1, 1, 1, Mathf::SmoothStep(start, 0, t));
    co_await NextFrame();
  }
  if (number == fadeAnim) {
    if (SpriteRenderer* r = sR.get()) r->sprite = std::move(newSprite);
  }
  // Carries the overshoot into the second half: t = 1.04 becomes 0.04.
  t -= 1;
  while (t < 1 && number == fadeAnim) {
    t += Time::deltaTime() * kFadeSpeed;
    if (SpriteRenderer* r = sR.get()) r->color = Color(1, 1, 1, Mathf::SmoothStep(0, 1, t));
    co_await NextFrame();
  }
}

}  // namespace game
