#pragma once

namespace app {

// Script commands of the engine layers, each in a file of its own.
void RegisterInputCommands();  // commands_input.cpp
void RegisterAudioCommands();  // commands_audio.cpp

}  // namespace app
