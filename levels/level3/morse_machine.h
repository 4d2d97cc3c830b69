#pragma once

#include "engine/core/component.h"

namespace game {

// The morse telegraph.
class MorseMachine : public engine::Component {
 public:
  static inline bool ButtonGlows = false;  // key "03.Button"
  static inline bool NoTapWhileMorsing = false;
};

}  // namespace game
