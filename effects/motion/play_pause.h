#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
}

namespace game {

// Switches the emission of a particle system on and off; the particles already out live on.
class PlayPause : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bubbles;  // carries the particle system

  void Play() { SetEmission(true); }
  void Pause() { SetEmission(false); }

 private:
  void SetEmission(bool on);
  WarnOnce warned_;
};

}  // namespace game
