#pragma once

#include "engine/core/component.h"

namespace game {

// The level-1 steam machine.
class SteamMachine : public engine::Component {
 public:
  static inline bool IsRunning = false;  // key "01.SteamMachine"
};

}  // namespace game
