#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A gate wing that swings towards its open pose for two seconds once started, and never
// closes. Each start is the same motion, so starting it again while it swings does no harm.
class OpenGate : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 2;
  static constexpr float kDegreesPerSpeed = 10;  // degrees per second for a speed of 1

  engine::Ref<engine::Transform> targetOpen;  // scene value; only its rotation is used
  engine::Ref<engine::GameObject> gateSound;  // scene value: shown on opening, carries the sound
  float speed = 1;                            // scene value
  bool isOpening = false;
  bool isClosed = true;  // set before the first frame

  void Open();

  void Start() override;
  void Update() override;

 private:
  engine::Routine RotateOpenPlease();
};

}  // namespace game
