#pragma once

#include "engine/core/component.h"

namespace game {

// The caged mechanical bird's morse song.
class BirdBeakAnim : public engine::Component {
 public:
  static inline bool NoTapWhileSinging = false;
};

}  // namespace game
