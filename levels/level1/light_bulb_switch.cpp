/*
 * Lights a lamp on the first tap of its switch and flickers it then and on each Hit. OnTapped2D
 * sets the shared SwitchedOn flag, saves, starts the pull and the moth, and shows the light before
 * flickering it. Flicker works from the alpha and tint stored by Awake, so Awake must come before
 * any change to them.
 */
#include "levels/level1/light_bulb_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/lamp_switch.h"
#include "levels/level1/moth.h"

namespace game {

using namespace engine;

void LightBulbSwitch::Awake() {
  if (const SpriteRenderer* glow = bulbGlow.get()) bulbGlowAlpha = glow->color.a;
  if (const SpriteRenderer* s = shine.get()) shineTint = s->color;
}

void LightBulbSwitch::OnEnable() {
  Controll::onTappedColliders2D.Add(this, [this](Collider2D** colliders, int hits, bool tapStart) {
    OnTapped2D(colliders, hits, tapStart);
  });
  // The flag decides on every enable, so a lamp lit earlier shows its light again without a tap.
  ShowLight(SwitchedOn);
}

void LightBulbSwitch::OnDisable() { Controll::onTappedColliders2D.Remove(this); }

void LightBulbSwitch::ShowLight(bool on) {
  // Their objects, so that nothing else on them shows while the lamp is off.
  if (SpriteRenderer* s = shine.get()) s->gameObject()->SetActive(on);
  if (SpriteRenderer* glow = bulbGlow.get()) glow->gameObject()->SetActive(on);
}

void LightBulbSwitch::OnTapped2D(Collider2D** colliders, int hits, bool tapStart) {
  if (!tapStart || SwitchedOn) return;
  for (int i = 0; i < hits; ++i) {
    // An unset switch gives null, which a null entry would equal, so the second test is needed to
    // reject that match.
    if (colliders[i] != switchColl.get() || !colliders[i]) continue;
    // Set before Save so the lit state is there to be saved; from here on further taps return
    // early.
    SwitchedOn = true;
    SaveSystem::Save();
    if (LampSwitch* pull = lampSwitch.get()) pull->StartRoutine(pull->SwitchingIt());
    AudioManager::Instance()->TriggerEvent("steam_bulb_turn_on", colliders[i]->gameObject());
    if (Moth* m = moth.get()) m->ComeIn();
    ShowLight(true);
    StartRoutine(Flicker(0.4f));
    return;
  }
}

void LightBulbSwitch::Hit() { StartRoutine(Flicker(Random::Range(0.2f, 0.5f))); }

Routine LightBulbSwitch::Flicker(float length) {
  const float start = Time::realtimeSinceStartup();
  AudioManager::Instance()->TriggerEvent("steam_bulb_flicker", gameObject());
  // The time is tested only between waits of up to 0.2 seconds, so a flicker of 0.4 can last about
  // 0.6.
  while (Time::realtimeSinceStartup() < start + length) {
    const float r = Random::Range(0.5f, 1.0f);
    if (SpriteRenderer* glow = bulbGlow.get()) glow->color.a = r * bulbGlowAlpha;
    if (SpriteRenderer* s = shine.get()) {
      // The shine dims half as much as the glow: r of 0.5 halves the glow's alpha but leaves the
      // tint at 0.75.
      const float k = Mathf::Lerp(1, r, 0.5f);
      s->color = Color(shineTint.r * k, shineTint.g * k, shineTint.b * k, 1);
    }
    co_await WaitForSeconds(Random::Range(0.05f, 0.2f));
  }
  // The stored values are restored, not those found at the start, so overlapping flickers cannot
  // leave the lamp dimmed after the last one ends.
  if (SpriteRenderer* glow = bulbGlow.get()) glow->color.a = bulbGlowAlpha;
  if (SpriteRenderer* s = shine.get()) s->color = shineTint;
}

}  // namespace game
