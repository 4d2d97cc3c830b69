#pragma once

#include "engine/core/component.h"

namespace game {

// The basement bell puzzle.
class BellManager : public engine::Component {
 public:
  static inline bool DoorOpened = false;  // key "02.Bells"
};

}  // namespace game
