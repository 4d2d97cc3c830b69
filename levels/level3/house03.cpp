/*
 * Enters and leaves through the shared room helpers, with door sounds picked for the played
 * sister.
 */
#include "levels/level3/house03.h"

#include "framework/core/sister_set.h"
#include "levels/level3/mech_anim_enable.h"

namespace game {

void House03::Enter() {
  EnterWith(BySister("door_wood_enter_bre", "door_wood_enter_iso"), "amb_house_3", false, -1, 55,
            true);
}

void House03::Exit(Name toRoom) {
  LeaveWith(BySister("door_wood_exit_bre", "door_wood_exit_iso"), true, toRoom, [this] {
    // This runs after the door sound has been triggered and before the room change.
    if (SisterSet::Brenna()) return;
    if (MechAnimEnable* bird = birdAnim.get()) bird->StopBirdSound();
  });
}

}  // namespace game
