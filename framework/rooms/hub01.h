#pragma once

#include "engine/core/ref.h"
#include "framework/rooms/hub.h"

namespace game {

class EnterTheClockWorld;

// The hub of level 1, from which its houses, shop, well and station are entered; its
// first entry plays the arrival in the clock world.
class Hub01 : public Hub {
 public:
  static inline bool HasBeenEntered = false;  // its first arrival has been played
  static inline int FacingDir = 0;            // quarter turns of the hub clock, 0 to 48

  engine::Ref<EnterTheClockWorld> enterTheWorld;

  void Enter() override;
  void Exit(Name toRoom) override { LeaveFor(toRoom); }
  void FadedOut() override {}
  // Stores the direction and saves at once.
  void SetFacingDir(int dir) override;
  int GetFacingDir() override { return FacingDir; }
};

}  // namespace game
