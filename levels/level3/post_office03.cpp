/*
 * Passes door sounds chosen by sister and the room's ambience to the inherited enter and leave
 * steps.
 */
#include "levels/level3/post_office03.h"

namespace game {

void PostOffice03::Enter() {
  EnterWith(BySister("door_wood_enter_bre", "door_wood_enter_iso"), "amb_clockshop_3", true, -1, 55,
            true);
}

void PostOffice03::Exit(Name toRoom) {
  LeaveWith(BySister("door_wood_exit_bre", "door_wood_exit_iso"), true, toRoom);
}

}  // namespace game
