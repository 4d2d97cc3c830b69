#include "framework/rooms/hub03.h"

#include "framework/save/save_system.h"

namespace game {

void Hub03::Enter() {
  // Levels count from 0; every return from a building saves again.
  SaveSystem::CurrentLevel = 2;
  SaveSystem::Save();
  EnterOutside();
}

void Hub03::SetFacingDir(int dir) {
  FacingDir = dir;
  SaveSystem::Save();
}

}  // namespace game
