/*
 * Switches the play state of one particle system or of a group. Play, Stop and Pause each hand a
 * small state change to ForEach, which picks the systems it is applied to.
 */
#include "engine/particles/particle_system.h"

#include <vector>

#include "engine/core/game_object.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  // Without a game object there is no hierarchy to search, so only this system changes.
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Awake() {
  if (playOnAwake) state_ = State::Playing;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.state_ = State::Playing; });
}

void ParticleSystem::Stop(bool withChildren, bool /*clear*/) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.state_ = State::Stopped; });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // A stopped system stays stopped; pausing must not make it look resumable.
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool /*withChildren*/) {}

}  // namespace engine
