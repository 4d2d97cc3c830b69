#pragma once

#include "scenes/support/scene_builder.h"

namespace game {

class TimeCounter;

// The play-time counter of a level scene: "TimeCounter" starts hidden and "StartTimer"
// shows it, so the seconds count (and save under "Time") only in a game started or
// resumed from the title.
TimeCounter* BuildPlayTimeCounter(SceneBuilder& b);

}  // namespace game
