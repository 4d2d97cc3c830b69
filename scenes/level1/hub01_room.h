#pragma once

#include <vector>

#include "framework/cameras/zoom_cam.h"
#include "scenes/pieces/hub_effects.h"
#include "scenes/pieces/hub_turning.h"
#include "scenes/pieces/ticket_booth_piece.h"

namespace engine {
class GameObject;
}

namespace game {

class Hub01;
class RoomChangeTrigger;
struct LevelRig;

// The hub of level 1 ("RoomManager/Hub01", added to the rig's rooms inactive): the
// turning ring with the hub clock, the doors of the clock shop (west), the house
// (east) and the well (south), and the station (north) where the train stands beside
// the ticket booth with the train grid. A tap on a door zooms through the rig's zoom camera and
// leaves the hub; its first entry plays the arrival in the clock world. The forest, lanterns,
// lights, sky and the clock's lights turn with the ring.
struct Hub01Room {
  Hub01* hub = nullptr;
  HubTurning turning;
  RoomChangeTrigger* doors = nullptr;
  engine::GameObject* station = nullptr;
  engine::GameObject* train = nullptr;  // shown by the booth's solved grid
  TicketBoothPiece booth;
  HubEffects effects;
};

// The rig's zooms for this hub: entry 0 the outside view, then the close-ups.
std::vector<ZoomCam::RoomZoom> Hub01Zooms();

Hub01Room BuildHub01Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
