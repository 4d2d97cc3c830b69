#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The restart screen: after 5 s a press resets the save file and goes back to the
// title, so the next start is a new game.
class RestartWhenDone : public engine::Component {
 public:
  static constexpr float kArmDelay = 5;  // seconds

  bool restart = false;  // a press now restarts
  engine::Ref<engine::GameObject> textRestart;
  engine::Ref<engine::GameObject> textLoading;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Arm();
};

}  // namespace game
