#include "app/engine_commands.h"

#include "app/script.h"

namespace app {

void RegisterAudioCommands() {}

}  // namespace app
