#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class SMTextManager;
class SteamMachine;

// The first sister's steam machine in the house: the hand wheel, the pistons, the
// wobbling parts, the puffs and the steam plume. `textMan` counts its start.
struct SteamMachinePiece {
  SteamMachine* machine = nullptr;
  engine::GameObject* root = nullptr;
};
SteamMachinePiece BuildSteamMachinePiece(SceneBuilder& b, engine::GameObject* parent,
                                         SMTextManager* textMan);

}  // namespace game
