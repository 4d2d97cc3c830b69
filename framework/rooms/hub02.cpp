#include "framework/rooms/hub02.h"

#include "framework/save/save_system.h"

namespace game {

void Hub02::Enter() {
  // Levels count from 0; every return from a building saves again.
  SaveSystem::CurrentLevel = 1;
  SaveSystem::Save();
  EnterOutside();
}

void Hub02::SetFacingDir(int dir) {
  FacingDir = dir;
  SaveSystem::Save();
}

}  // namespace game
