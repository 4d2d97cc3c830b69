#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MachineListener;

// A symbol trigger of the well machine: whatever collider enters counts as its symbol in
// place, so the scene lets only the right face of a pyramid reach it.
class MachineTrigger : public engine::Component {
 public:
  engine::Ref<MachineListener> machineListener;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
