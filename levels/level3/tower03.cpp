/*
 * Enter and exit pass the tower's fixed arguments to EnterWith and LeaveWith, both under the same
 * first name.
 */
#include "levels/level3/tower03.h"

#include "framework/cameras/vertical_swipe_cam.h"

namespace game {

void Tower03::Awake() {
  if (!VerticalSwipeCam.get())
    VerticalSwipeCam = GetComponentInChildren<game::VerticalSwipeCam>(true);
}

void Tower03::Enter() { EnterWith("tower_enter", "amb_tower", false, 1, 55, true); }

void Tower03::Exit(Name toRoom) { LeaveWith("tower_enter", true, toRoom); }

}  // namespace game
