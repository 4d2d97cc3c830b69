#pragma once

namespace game {

// Registers every scene of the build in build order (index 0 is the start scene).
void RegisterScenes();
// Script commands that need the game's own services.
void RegisterScriptCommands();

}  // namespace game
