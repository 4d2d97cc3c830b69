#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class RotateLever;

// A lever to pull: its box collider on a cast layer, pressed through the input service
// and the main camera. The lever's x axis is its handle.
struct LeverPieceSettings {
  std::string name = "Lever";
  engine::Vector3 localPosition{};
  float min = 0;  // degrees, its range while held
  float max = 90;
  float multi = 2;  // spring-back speed (1 / seconds)
};
RotateLever* BuildLeverPiece(SceneBuilder& b, const LeverPieceSettings& settings,
                             engine::GameObject* parent = nullptr);

}  // namespace game
