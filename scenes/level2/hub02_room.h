#pragma once

#include <vector>

#include "framework/cameras/zoom_cam.h"
#include "scenes/pieces/hub_effects.h"
#include "scenes/pieces/hub_turning.h"

namespace engine {
class GameObject;
}

namespace game {

class Hub02;
struct LevelRig;

// The hub of level 2 ("RoomManager/Hub02"): the turning ring under a stormy sky; the
// station (north), where the train stands beside the ticket booth with the 1932 grid; the
// house (east), the post office (south) and the clock shop (west). The rooms' builders
// give the buildings their doors.
struct Hub02Room {
  Hub02* hub = nullptr;
  HubTurning turning;
  engine::GameObject* station = nullptr;
  engine::GameObject* house = nullptr;
  engine::GameObject* postOffice = nullptr;
  engine::GameObject* shop = nullptr;
  engine::GameObject* train = nullptr;  // shown by the booth's solved grid
};

// The rig's zooms for this hub: entry 0 the outside view, then the close-ups.
std::vector<ZoomCam::RoomZoom> Hub02Zooms();

Hub02Room BuildHub02Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
