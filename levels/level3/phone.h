#pragma once

#include "engine/core/component.h"

namespace game {

// The level-3 phone.
class Phone : public engine::Component {
 public:
  static inline bool IsSolved = false;  // key "03.Phone"
};

}  // namespace game
