#pragma once

#include "engine/core/component.h"

namespace game {

// The tower ladder.
class TowerLadder : public engine::Component {
 public:
  static inline bool LadderMoving = false;  // 1.5 s while a ladder lowers; blocks input
};

}  // namespace game
