#pragma once

#include <array>

#include "engine/math/vector3.h"
#include "levels/level2/click_bell.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class BellManager;
class OpenDoor;
class VerticalSwipeCam;

// The six bells in a row under "Bells" (the melody's BellManager) at localPosition, each
// "Bell1".."Bell6" tagged "Bell" with its tap box on "CastOrder0", the bell "BellArt"
// (sprite "basement_bell_N", state "bellRing") and its clapper "Clapper" (state
// "bellStickRing"); and the bell door "BellDoor" at doorPosition, which holds camera.
struct BellsPiece {
  // The melody of eight notes; it begins with Bell3.
  static const std::array<ClickBell::Bell, 8>& Melody();
  static constexpr float kSpacing = 0.9f;

  engine::GameObject* root = nullptr;
  BellManager* manager = nullptr;
  OpenDoor* door = nullptr;
  std::array<ClickBell*, 6> bells{};
};

BellsPiece BuildBellsPiece(SceneBuilder& b, engine::GameObject* parent,
                           const engine::Vector3& localPosition,
                           const engine::Vector3& doorPosition, VerticalSwipeCam* camera);

}  // namespace game
