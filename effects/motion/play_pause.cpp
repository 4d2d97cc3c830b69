/*
 * Play and Pause both end in one private setter that changes only the emission flag.
 */
#include "effects/motion/play_pause.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace game {

using namespace engine;

void PlayPause::SetEmission(bool on) {
  GameObject* go = bubbles.get();
  // Looked up on every call, so bubbles may be reassigned between calls.
  ParticleSystem* particles = go ? go->GetComponent<ParticleSystem>() : nullptr;
  if (particles) {
    particles->SetEmissionEnabled(on);
  } else {
    warned_.Warn("PlayPause on {0}: no particle system on bubbles; nothing to switch",
                 gameObject()->name());
  }
}

}  // namespace game
