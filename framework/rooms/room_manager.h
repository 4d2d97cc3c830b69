#pragma once

#include "framework/core/horvik_singleton.h"

namespace game {

// Keeps one room of a level active and runs the changes between rooms.
class RoomManager : public HorvikSingleton<RoomManager> {
 public:
  // From a change's first step until its fade in begins; blocks input.
  static inline bool IsChanging = false;
};

}  // namespace game
