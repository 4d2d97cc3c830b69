#include "interface/main_menu.h"

namespace game {

// Stand-ins until the title menu is built.
void MainMenu::SetActive(bool) {}
void MainMenu::LoadGame(bool) {}

}  // namespace game
