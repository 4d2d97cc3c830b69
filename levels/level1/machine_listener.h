#pragma once

#include "engine/core/component.h"

namespace game {

// The well machine.
class MachineListener : public engine::Component {
 public:
  static inline bool OpenedUp = false;  // key "01.Well"
};

}  // namespace game
