#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

// Script commands of the engine layers, each in a file of its own.
void RegisterInputCommands();  // commands_input.cpp
void RegisterAudioCommands();  // commands_audio.cpp
void RegisterSceneCommands();  // commands_scene.cpp: scene, activate, expect text
// Commands that need the game's own services (the save file, the rooms).
void RegisterGameCommands();  // commands_game.cpp: savefile, expect save, expect room

// An object of the loaded scenes by name or path, as "tap on" names it, hidden ones
// included: a path's first name may be a root or any object below one, and the rest is
// looked up under it. The first in hierarchy order wins; null when none.
engine::GameObject* FindObjectIncludingHidden(std::string_view nameOrPath);

}  // namespace app
