#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class SMTextManager;
class SteamMachine;
class SteamTrail;

// The first sister's steam machine in the house: the hand wheel, the pistons, the
// wobbling parts, the puffs and the steam plume. `textMan` counts its start.
//
// The machine stands in the left half of the furnishing's view: x from -5 to 0, centred
// on the height of the house's camera, kDepth behind the plane z = 0 of the lamp (the
// house camera stands 5 units before that plane, the machine 6 units before it).
struct SteamMachinePiece {
  static constexpr float kDepth = 1;
  static constexpr engine::Vector3 kAt{-2.5f, 0, kDepth};  // the machine's root, local
  static constexpr float kWheelRadius = 0.8f;              // the grab sphere, units

  SteamMachine* machine = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* wheel = nullptr;  // "Wheel", its collider on "CastOrder0"
  SteamTrail* trail = nullptr;
};
SteamMachinePiece BuildSteamMachinePiece(SceneBuilder& b, engine::GameObject* parent,
                                         SMTextManager* textMan);

}  // namespace game
