#pragma once

#include "engine/core/component.h"

namespace game {

// The level-2 shop clock and its lid puzzle.
class ClockShopClockManager : public engine::Component {
 public:
  static inline bool IsSolved = false;       // key "02.ClockLid"
  static inline bool SuckedInRaven = false;  // key "02.TrappedRaven"
  static inline bool ZoomedIn = false;       // key "02.Zoomed"
};

}  // namespace game
