#pragma once

#include "framework/rooms/room.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class GridManager;
class TicketBooth;
class ZoomCam;

// The station's ticket booth with its close-up, the train grid (four arrow buttons and
// the reset button) and, in level 1, the fence and the hole of the missing button.
struct TicketBoothPiece {
  TicketBooth* booth = nullptr;
  GridManager* grid = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* mountedButton = nullptr;  // level 1: the arrow button found in the well
  engine::GameObject* hole = nullptr;           // level 1: its empty hole
};

}  // namespace game
