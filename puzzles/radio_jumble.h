#pragma once

#include "engine/core/component.h"

namespace game {

// The radio jumble that sends the stair bug down.
class RadioJumble : public engine::Component {
 public:
  static inline bool ShowedBug = false;  // the bug went down in this run; cleared by every load
};

}  // namespace game
