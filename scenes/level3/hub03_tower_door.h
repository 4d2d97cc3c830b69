#pragma once

#include "scenes/support/scene_builder.h"

namespace game {

struct Hub03Room;
struct LevelRig;

// The tower's door on the hub of 1937: a tap leads into the tower once its gate is open.
void BuildHub03TowerDoor(SceneBuilder& b, Hub03Room& hub, LevelRig& rig);

}  // namespace game
