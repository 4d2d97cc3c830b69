#pragma once

#include "engine/core/component.h"

namespace game {

// The spilled wine and its floating text.
class PuddleText : public engine::Component {
 public:
  static inline bool Spilled = false;  // key "02.Wine"
};

}  // namespace game
