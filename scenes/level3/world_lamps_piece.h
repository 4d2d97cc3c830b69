#pragma once

#include <array>
#include <vector>

#include "scenes/support/scene_builder.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class IsCameraLookingAtDoors;
class OpenTowerGate;
class WorldLampManager;
class WorldLamps;
struct Hub03Room;
struct LevelRig;

struct WorldLampsPiece {
  WorldLampManager* manager = nullptr;
  std::vector<WorldLamps*> lamps;  // "Lamp01" to "Lamp24", in save order
  OpenTowerGate* gate = nullptr;
  engine::Collider* towerDoor = nullptr;  // on the tower, off until the gate is open
  IsCameraLookingAtDoors* view = nullptr;
};

// Which lamps are lit in the solution, by number: the first sister's pattern card holds
// lamps 1 to 12, the second's 13 to 24.
constexpr std::array<bool, 24> kLampPattern{true,  true,  false, true,  false, false, true,  true,
                                            false, true,  false, true,  true,  false, true,  true,
                                            false, false, true,  false, false, true,  false, true};

// The hub's 24 world lamps ("Turn/Lamps/Lamp01".."Lamp24"), six before each building
// low on the ring, those of kLampPattern tagged "On", all dark; the tower's gate
// ("Tower/Gate": its wings, its 24 lights, its own collider) and the tower's door; the
// gate-view trigger on the ring where the hub camera stands while the tower faces it,
// and the collider and body the camera carries into it.
WorldLampsPiece BuildWorldLampsPiece(SceneBuilder& b, LevelRig& rig, const Hub03Room& hub);

}  // namespace game
