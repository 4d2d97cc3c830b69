/*
 * Enters the hub and, as long as HasBeenEntered is false, starts the arrival sequence after the
 * shared outdoor setup.
 */
#include "framework/rooms/hub01.h"

#include "engine/core/debug.h"
#include "framework/save/save_system.h"
#include "framework/story/enter_the_clock_world.h"

namespace game {

void Hub01::Enter() {
  EnterOutside();
  // Enter reads this flag without setting it.
  if (!HasBeenEntered) {
    if (EnterTheClockWorld* arrival = enterTheWorld.get()) {
      arrival->EnterTheWorld();
    } else {
      Debug::LogWarning("Hub01 '{0}': no arrival sequence set", gameObject()->name());
    }
  }
}

void Hub01::SetFacingDir(int dir) {
  FacingDir = dir;
  SaveSystem::Save();
}

}  // namespace game
