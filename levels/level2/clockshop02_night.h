#pragma once

#include "engine/core/component.h"

namespace game {

// The clock shop by night.
class Clockshop02_Night : public engine::Component {
 public:
  static inline bool HasBeenEntered = false;  // key "02.Night"
};

}  // namespace game
