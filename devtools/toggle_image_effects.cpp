/*
 * Fills its empty effect references on a press, then inverts the noise and gives bloom and the
 * button's image the same new state.
 */
#include "devtools/toggle_image_effects.h"

#include "devtools/toggle_look.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/image_effects.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void ToggleImageEffects::ToggleEffects() {
  if (!noise) noise = FindObjectOfType<NoiseAndGrain>();
  if (!bloom) bloom = FindObjectOfType<Bloom>();
  NoiseAndGrain* n = noise.get();
  // Noise supplies the state to invert, so without it bloom is not switched either.
  if (!n) {
    Debug::LogWarning("{0}: no noise effect to switch", gameObject()->name());
    return;
  }
  const bool was = n->enabled();
  n->SetEnabled(!was);
  // Bloom is set, not inverted: with noise on and bloom off, a press leaves both off.
  if (Bloom* b = bloom.get()) b->SetEnabled(!was);
  ShowToggleLook(image.get(), !was);
  Debug::Log(was ? "Noise and bloom off" : "Noise and bloom on");
}

}  // namespace game
