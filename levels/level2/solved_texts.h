#pragma once

#include "engine/core/component.h"

namespace game {

// The found basement texts flying to their goal.
class SolvedTexts : public engine::Component {
 public:
  static inline bool Solved = false;  // cleared by every load
};

}  // namespace game
