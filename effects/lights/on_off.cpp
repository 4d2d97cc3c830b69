#include "effects/lights/on_off.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

Renderer* OnOff::Take() {
  if (!rend) rend = GetComponent<Renderer>();
  return rend.get();
}

void OnOff::Start() {
  if (Renderer* r = Take()) {
    r->SetEnabled(false);
  } else {
    Debug::LogWarning("OnOff on {0}: no renderer to switch", gameObject()->name());
  }
}

// A binding may call before the first frame: the renderer is taken then.
void OnOff::Switch(bool on) {
  if (Renderer* r = Take()) r->SetEnabled(on);
}

}  // namespace game
