#pragma once

#include <cstddef>
#include <vector>

#include "scenes/support/scene_builder.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class OpenTowerGate;

struct TowerGatePiece {
  OpenTowerGate* gate = nullptr;
  std::vector<engine::GameObject*> lights;  // "Gate/Lights/Light01"..., all off
  engine::Collider* towerDoor = nullptr;
};

// The tower's gate ("Gate" on the tower's front): the wings "LeftWing" and "RightWing"
// hinged at its sides, a grid of `lights` lamp lights over them, the gate's own collider;
// and the tower's door collider ("TowerDoor"), off while the gate is shut.
TowerGatePiece BuildTowerGatePiece(SceneBuilder& b, engine::GameObject* tower, std::size_t lights);

}  // namespace game
