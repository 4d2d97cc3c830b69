#pragma once

#include "engine/core/component.h"

namespace game {

// The lizard hunt.
class HuntTheLizzard : public engine::Component {
 public:
  static inline bool Trapped = false;  // key "02.Lizzard"
};

}  // namespace game
