#pragma once

#include "engine/core/ref.h"
#include "puzzles/number_wheel.h"

namespace engine {
class GameObject;
}

namespace game {

// A digit wheel of a combination lock: a NumberWheel that, exactly while it is held,
// moves its trigger object out of the way.
class CombinationWheel : public NumberWheel {
 public:
  static constexpr float kTriggerAway = 2;  // units toward negative world z while held

  engine::Ref<engine::GameObject> trigger;  // scene value
  // The trigger object's world position, recorded before the first frame.
  float triggerYpos = 0;
  float triggerXpos = 0;
  float triggerZpos = 0;

  void Start() override;

 protected:
  void Held() override;
  void LetGo() override;
};

}  // namespace game
