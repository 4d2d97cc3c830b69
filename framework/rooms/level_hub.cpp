#include "framework/rooms/level_hub.h"

#include "framework/save/save_system.h"

namespace game {

template <int LevelIndex>
void LevelHub<LevelIndex>::Enter() {
  // Every return from a building saves again.
  SaveSystem::CurrentLevel = LevelIndex;
  SaveSystem::Save();
  EnterOutside();
}

template <int LevelIndex>
void LevelHub<LevelIndex>::SetFacingDir(int dir) {
  FacingDir = dir;
  SaveSystem::Save();
}

template class LevelHub<1>;
template class LevelHub<2>;

}  // namespace game
