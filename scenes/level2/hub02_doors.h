#pragma once

#include "scenes/support/scene_builder.h"

namespace game {

struct Hub02Room;
struct LevelRig;
class RoomChangeTrigger;

// The doors of the hub's house and post office ("RoomManager/Hub02/HouseAndPostDoors"):
// a tap on either building zooms in and enters its room.
RoomChangeTrigger* BuildHub02Doors(SceneBuilder& b, LevelRig& rig, const Hub02Room& hub);

}  // namespace game
