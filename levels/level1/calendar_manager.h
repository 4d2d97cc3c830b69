#pragma once

#include "engine/core/component.h"

namespace game {

// The level-1 clock-shop calendar.
class CalendarManager : public engine::Component {
 public:
  static inline bool dayCorrect =
      false;                          // the marker stands on the right day; cleared by every load
  static inline bool Solved = false;  // key "01.Calendar"
};

}  // namespace game
