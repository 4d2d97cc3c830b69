#pragma once

#include "scenes/support/rigs.h"

namespace game {

class PreIntro;

// "PreIntro": the black room of a new game's chapter text, added to `rooms` inactive.
PreIntro* BuildPreIntroRoom(SceneBuilder& b, RoomShell& rooms);

}  // namespace game
