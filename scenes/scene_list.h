#pragma once

namespace game {

// Registers every scene of the build in build order (index 0 is the start scene).
void RegisterScenes();
// The first of the test and developer scenes, which are registered after the game's own.
inline constexpr const char* kFirstTestScene = "Demo";
// The project's named layers (the cast layers of the input service and the effect
// camera's filter); process-wide, like every layer name.
void ApplyProjectSettings();
// Script commands that need the game's own services.
void RegisterScriptCommands();

}  // namespace game
