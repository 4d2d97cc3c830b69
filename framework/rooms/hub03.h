#pragma once

#include "framework/rooms/hub.h"

namespace game {

// The hub of level 3, from which the level's other rooms are entered; entering it
// stores the level reached and saves.
class Hub03 : public Hub {
 public:
  static inline int FacingDir = 0;  // quarter turns of the hub clock, 0 to 48

  void Enter() override;
  void Exit(Name toRoom) override { LeaveFor(toRoom); }
  void FadedOut() override {}
  // Stores the direction and saves at once.
  void SetFacingDir(int dir) override;
  int GetFacingDir() override { return FacingDir; }
};

}  // namespace game
