/*
 * Raises a shared flag while enabled, which Settings checks before showing its gear.
 */
#include "interface/main_menu_gear.h"

#include "interface/settings.h"

namespace game {

void MainMenuGear::OnEnable() { Settings::MainGear = true; }
void MainMenuGear::OnDisable() { Settings::MainGear = false; }

}  // namespace game
