#pragma once

#include "engine/core/component.h"

namespace game {

// The house lamp the moth flies to.
class LightBulbSwitch : public engine::Component {
 public:
  static inline bool SwitchedOn = false;  // key "01.MothBulb"
};

}  // namespace game
