#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class WorldLampManager;

// A trigger before the tower's gate: the hub camera's collider is inside it while the
// gate is in view.
class IsCameraLookingAtDoors : public engine::Component {
 public:
  engine::Ref<WorldLampManager> woMan;
  engine::Ref<engine::GameObject> cam;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
