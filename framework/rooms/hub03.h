#pragma once

#include "framework/rooms/level_hub.h"

namespace game {

// The hub of level 3, from which the level's other rooms are entered.
class Hub03 : public LevelHub<2> {};

}  // namespace game
