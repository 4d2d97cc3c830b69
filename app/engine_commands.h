#pragma once

#include <string_view>

namespace engine {
class GameObject;
struct Vector2;
}  // namespace engine

namespace app {

// Script commands of the engine layers, each in a file of its own.
void RegisterInputCommands();  // commands_input.cpp
void RegisterAudioCommands();  // commands_audio.cpp
void RegisterSceneCommands();  // commands_scene.cpp: scene, activate, expect text
void RegisterLookCommands();   // commands_look.cpp: look
// Commands that need the game's own services (the save file, the rooms).
void RegisterGameCommands();    // commands_game.cpp: savefile, expect save, expect room
void RegisterMonkeyCommands();  // commands_monkey.cpp: monkey, expect unblocked

// An object of the loaded scenes by name or path, as "tap on" names it, hidden ones
// included: a path's first name may be a root or any object below one, and the rest is
// looked up under it. The first in hierarchy order wins; null when none.
engine::GameObject* FindObjectIncludingHidden(std::string_view nameOrPath);

// The pixel of an object's collider centre (else its position) through the first camera
// that draws its layer with it in view: the main camera first, then by falling depth, so
// a menu seen only through a camera of its own is aimed at through that one. False when
// no camera shows it. "tap on" and the other aimed commands use it.
bool AimThroughOwnCamera(const engine::GameObject* go, engine::Vector2& out);

}  // namespace app
