#pragma once

#include "framework/rooms/hub.h"

namespace game {

// The hub of a later level (index counted from 0), from which the level's other rooms are
// entered; entering it stores the level reached and saves. Each level keeps its own facing.
template <int LevelIndex>
class LevelHub : public Hub {
 public:
  static inline int FacingDir = 0;  // quarter turns of the hub clock, 0 to 48

  void Enter() override;
  void Exit(Name toRoom) override { LeaveFor(toRoom); }
  void FadedOut() override {}
  // Stores the direction and saves at once.
  void SetFacingDir(int dir) override;
  int GetFacingDir() override { return FacingDir; }
};

// Built in level_hub.cpp for the hubs of levels 1932 and 1937.
extern template class LevelHub<1>;
extern template class LevelHub<2>;

}  // namespace game
