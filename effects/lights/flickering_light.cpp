/*
 * Toggles a sprite renderer at random in physics steps while isFlickering is set, until a timer
 * routine or disabling ends the flicker with the sprite shown.
 */
#include "effects/lights/flickering_light.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

void FlickeringLight::Awake() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  if (!sprite) {
    Debug::LogWarning("FlickeringLight on {0}: no sprite renderer; nothing flickers",
                      gameObject()->name());
  }
}

void FlickeringLight::Start() { StartFlickering(); }

void FlickeringLight::StartFlickering() {
  if (!gameObject()->activeInHierarchy()) return;  // a routine cannot start there
  isFlickering = true;
  StartRoutine(Flicker(++runs_));
}

Routine FlickeringLight::Flicker(unsigned run) {
  co_await WaitForSeconds(kFlickerSeconds);
  // Restarted at 0.6 s, the first timer wakes at 1 s with an old number and does nothing; the
  // second ends the flicker at 1.6 s.
  if (run == runs_) EndFlicker();
}

void FlickeringLight::EndFlicker() {
  isFlickering = false;
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(true);
}

void FlickeringLight::FixedUpdate() {
  if (!isFlickering) return;
  random = Random::value();
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(random <= flickering);
}

void FlickeringLight::OnDisable() {
  // Cut off mid-flicker, the light would flicker on for good once it is back.
  if (!isFlickering) return;
  StopAllRoutines();
  // Retires the number held by the routine just stopped, so it can no longer match.
  ++runs_;
  EndFlicker();
}

}  // namespace game
