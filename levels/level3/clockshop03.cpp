/*
 * Passes the shop's sound events to the base room's enter and leave helpers.
 */
#include "levels/level3/clockshop03.h"

namespace game {

void Clockshop03::Enter() {
  EnterWith("clock_shop_enter", "amb_clockshop_3", false, 0, -55, false);
}

void Clockshop03::Exit(Name toRoom) { LeaveWith("clock_shop_enter", false, toRoom); }

}  // namespace game
