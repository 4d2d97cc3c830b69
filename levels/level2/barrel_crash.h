#pragma once

#include "engine/core/component.h"

namespace game {

// The basement barrel.
class BarrelCrash : public engine::Component {
 public:
  static inline bool OpenBottom = false;  // key "02.Barrel"
};

}  // namespace game
