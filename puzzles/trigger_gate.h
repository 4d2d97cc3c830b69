#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
}

namespace game {

class OpenGate;

// A zone that opens its two gate wings when something enters or stays in it once its
// counter stands at 1, then removes itself 0.1 s later. Nothing in the game raises the
// counter: the scene that uses the gate must call AddInt, after the zone's first frame
// (the counter starts at 0 there).
class TriggerGate : public engine::Component {
 public:
  static constexpr float kGoneAfter = 0.1f;  // seconds

  int oG = 0;                      // 0 before the first frame
  engine::Ref<OpenGate> openGate;  // scene values
  engine::Ref<OpenGate> openGate2;

  void AddInt() { ++oG; }

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  void Opened();
  engine::Routine GoAway();
  bool going_ = false;
};

}  // namespace game
