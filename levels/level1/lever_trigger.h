#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class MachineListener;

// Where the chest lever's tip (tagged "Lever") sits while the lever is pulled down.
class LeverTrigger : public engine::Component {
 public:
  static constexpr const char* kLeverTag = "Lever";

  engine::Ref<MachineListener> machList;
  engine::Ref<engine::GameObject> lever;  // nothing reads it

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
