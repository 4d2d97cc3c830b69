#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class BulbCollider;
class LightBulbSwitch;
class Moth;
class SMTextManager;
class Spline;

// The first sister's house lamp: the bulb hanging on its cord (a 2D body on a hinge, so a
// push swings it back), its glow and shine, the pull switch, and the moth that the lit
// lamp calls in along its path. Everything that is tapped lies in the plane z = 0, where
// the input service looks for 2D colliders.
struct LampPiece {
  engine::GameObject* root = nullptr;
  LightBulbSwitch* light = nullptr;
  BulbCollider* bulb = nullptr;
  Moth* moth = nullptr;
  Spline* mothPath = nullptr;
};
// `at` is the cord's ceiling point, local to parent; `textMan` counts the moth's landing.
LampPiece BuildLampPiece(SceneBuilder& b, engine::GameObject* parent, engine::Vector3 at,
                         SMTextManager* textMan);

}  // namespace game
