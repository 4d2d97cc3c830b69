#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayPause;

// Bubbles that rise from wherever the finger is held in the well, anywhere on the screen
// (on the puzzle parts too): it reads the pointer itself, so nothing blocks it.
class WellBubbles : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bubbles;  // the emitter
  engine::Ref<PlayPause> playPause;         // switches the emitter
  float moveSpeed = 0.1f;                   // nothing reads it

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector3 mousePos{};  // pixels, z the emitter's depth before the camera
};

}  // namespace game
