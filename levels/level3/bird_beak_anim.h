#pragma once

#include "engine/core/component.h"
#include "framework/input/swiping.h"

namespace game {

// The caged mechanical bird's morse song. A camera it gates swipes only while it is silent.
class BirdBeakAnim : public engine::Component, public IAllowSwiping {
 public:
  static inline bool NoTapWhileSinging = false;

  bool CanSwipe() override { return !NoTapWhileSinging; }
};

}  // namespace game
