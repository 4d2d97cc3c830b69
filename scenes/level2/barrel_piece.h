#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class BarrelCrash;
class PhysicsBottomSound;
class TreasureFall;
class VerticalSwipeCam;

// The barrel on its rope, under "Barrel" at localPosition in the parent's space (its
// front facing a camera that looks along +z): the rope's links "RopeB" (at the ceiling,
// pinned to the world) and "RopeA" with its end "RopeEnd", the barrel's "BarrelBody" (the tap
// target, on "CastOrder0") spinning in "Turn", its pieces "Piece1" and "Piece2" and the
// two bottoms, "AnimBottom" and "PhysicsBottom" (a 3D body, hidden until the barrel
// opens); in the body "Treasure" with the clock "TreasureClock", the paper
// "TreasurePaper" (its text paperTextId, its collider on once the clock is out) and the
// falling lizard "FallingLizard"; on the floor "Floor" and the
// lizard's goal. Everything but the body is on "Ignore Raycast". The upper link hangs
// BarrelCrash::kBarrelBHeight above the root, where the barrel puts it on every entry.
struct BarrelPieceSettings {
  engine::Vector3 localPosition{};
  float floorY = 1.5f;  // the floor's height in the root's space
  std::string paperTextId;
  // The ticket among the treasure, a sprite named after the part of the route it shows;
  // none when empty.
  std::string ticketSprite;
  VerticalSwipeCam* verticalCam = nullptr;
};

struct BarrelPiece {
  engine::GameObject* root = nullptr;
  BarrelCrash* barrel = nullptr;
  PhysicsBottomSound* bottom = nullptr;
  TreasureFall* fall = nullptr;
  engine::GameObject* lizard = nullptr;
};

BarrelPiece BuildBarrelPiece(SceneBuilder& b, engine::GameObject* parent,
                             const BarrelPieceSettings& settings);

}  // namespace game
