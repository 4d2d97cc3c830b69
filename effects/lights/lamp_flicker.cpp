#include "effects/lights/lamp_flicker.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void LampFlicker::OnEnable() {
  if (!light) {
    Debug::LogWarning("LampFlicker on {0}: no light set; nothing flickers", gameObject()->name());
    return;
  }
  StartRoutine(Flicker());
}

void LampFlicker::SetLight(bool on) {
  if (GameObject* go = light.get()) go->SetActive(on);
}

Routine LampFlicker::Flicker() {
  while (true) {
    co_await WaitForSeconds(Random::Range(0.2f, 5.0f));
    SetLight(false);
    co_await WaitForSeconds(Random::Range(0.05f, 0.3f));
    SetLight(true);
  }
}

void LampFlicker::OnDisable() {
  // One flicker per enabling: a routine would outlive a component that is only disabled.
  StopAllRoutines();
  SetLight(true);
}

}  // namespace game
