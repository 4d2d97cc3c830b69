#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class PostOfficeBug;

// The wind-up beetle at the foot of the post boxes, under "PostOfficeBug" at localPosition
// in the parent's space: its tap collider on "CastOrder0" at the foot, the body "Body" with
// the key "Key", three legs a side ("LegA0".."LegB2") and two wing covers, and the climb's
// ends "ClimbStart" (the foot) and "ClimbEnd" (climbHeight above it, on the boxes' face).
// It belongs to no sister: it stands in a room's common part.
struct PostOfficeBugPieceSettings {
  std::string name = "PostOfficeBug";
  engine::Vector3 localPosition{};
  float climbHeight = 4;      // units up the boxes
  float steerAmount = 0.4f;   // units of sideways sway
  float steerRotAmount = 20;  // degrees of tilt
};
PostOfficeBug* BuildPostOfficeBugPiece(SceneBuilder& b, const PostOfficeBugPieceSettings& settings,
                                       engine::GameObject* parent = nullptr);

}  // namespace game
