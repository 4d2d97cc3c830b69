#pragma once

#include <vector>

#include "framework/cameras/zoom_cam.h"
#include "scenes/level3/world_lamps_piece.h"
#include "scenes/pieces/hub_effects.h"
#include "scenes/pieces/hub_turning.h"

namespace engine {
class GameObject;
}

namespace game {

class Hub03;
class RoomChangeTrigger;
struct LevelRig;

// The hub of level 3 ("RoomManager/Hub03"): the turning ring under the evening sky of
// 1937; the tower (north), which no train leaves from; the house (east), the post office
// (south) and the clock shop (west), with the world lamps before them and the tower gate
// (world_lamps_piece.h). The hub's doors lead into the rooms built so far.
struct Hub03Room {
  Hub03* hub = nullptr;
  HubTurning turning;
  engine::GameObject* tower = nullptr;
  engine::GameObject* house = nullptr;
  engine::GameObject* postOffice = nullptr;
  engine::GameObject* shop = nullptr;
  RoomChangeTrigger* doors = nullptr;
  WorldLampsPiece lamps;  // the lamps, the tower gate and its door
};

// The rig's zooms for this hub: entry 0 the outside view, then the close-ups.
std::vector<ZoomCam::RoomZoom> Hub03Zooms();

Hub03Room BuildHub03Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
