#pragma once

#include "engine/core/component.h"
#include "framework/sound/audio_manager.h"

namespace game {

// The caged mechanical bird's waking and moving parts; the house stops its movement
// sound when the second sister leaves.
class MechAnimEnable : public engine::Component {
 public:
  void StopBirdSound() {
    AudioManager::Instance()->TriggerEvent("bird_movement_stop", gameObject());
  }
};

}  // namespace game
