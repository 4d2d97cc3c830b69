#pragma once

#include "framework/rooms/level_hub.h"

namespace game {

// The hub of level 2, from which the level's other rooms are entered.
class Hub02 : public LevelHub<1> {};

}  // namespace game
