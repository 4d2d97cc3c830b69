#pragma once

#include "engine/core/component.h"

namespace game {

// Post-box combination locks.
class CombinationManager : public engine::Component {
 public:
  static inline bool DoorOpenA = false;  // level-2 door A; key "02.PostBox"
  static inline bool DoorOpenB = false;  // level-3 door B; key "03.BoxB"
  static inline bool DoorOpenC = false;  // level-3 door C; key "03.BoxC"
};

}  // namespace game
