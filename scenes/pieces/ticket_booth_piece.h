#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "framework/rooms/room.h"
#include "puzzles/ticket_booth_button.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class ClickTicket;
class DrawGridLine;
class GridManager;
class OpenFence;
class ResetTicketGrid;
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

  DrawGridLine* draw = nullptr;
  ResetTicketGrid* reset = nullptr;
  std::vector<TicketBoothButton*> arrows;  // Left, Up, Right, Down
  engine::GameObject* sparks = nullptr;
  OpenFence* fence = nullptr;                    // level 1
  ClickTicket* tickets[2] = {nullptr, nullptr};  // level 1: the first sister's, the second's
};

struct TicketBoothSettings {
  bool isLevel2 = false;
  Room::Name zoomName = Room::Name::_01_TicketBooth;  // the close-up in the zoom table
  ZoomCam* zoom = nullptr;
  engine::Vector3 localPosition{3, -0.5f, 0};           // under the station
  engine::GameObject* train = nullptr;                  // shown once the grid is solved
  engine::Vector3 trainPosition{-5, -1, 0};             // level 1: where the fence stands before it
  engine::Vector3 ticketPosition{-1.3f, -2.2f, -0.5f};  // level 1: between the two
  // Level 1: the sisters' furnishings, each given one torn half of the ticket.
  engine::GameObject* brennaSide = nullptr;
  engine::GameObject* isoldeSide = nullptr;
};

// The route of each level's grid, from the start corner.
std::vector<TicketBoothButton::TicButton> TicketRoute(bool isLevel2);
// How many of the route's first directions the first sister's half of the ticket shows;
// the second sister's shows the rest.
constexpr int kTicketSplit = 8;

// "TicketBooth" under `station`: a box on the first cast layer whose close-up holds the
// grid ("TicketBooth/Grid" with its marker "GridTrain"), the arrows "GridLeft", "GridUp",
// "GridRight", "GridDown", the reset "GridReset" and the sparks; in level 1 "GridUp"
// starts hidden beside its empty "Hole", the fence "Fence" stands before the train, and
// each sister's furnishing holds her half of the torn ticket.
TicketBoothPiece BuildTicketBoothPiece(SceneBuilder& b, engine::GameObject* station,
                                       const TicketBoothSettings& settings);

}  // namespace game
