#pragma once

#include "engine/core/component.h"

namespace game {

// The ticket booth's train grid.
class GridManager : public engine::Component {
 public:
  static inline bool SolvedLevel1 = false;  // key "01.Train"
  static inline bool SolvedLevel2 = false;  // key "02.Train"
};

}  // namespace game
