#pragma once

#include <array>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class MechAnimEnable;
class RotateNameWheel;
class VerticalSwipeCam;
class WheelNameManager;

// The bird's name and each wheel's letters, in their order round the wheel.
struct CageName {
  static constexpr int kLetters = 6;
  static constexpr std::array<const char*, 3> kWheels{"AEIOUY", "BKLMVR", "ENOSTA"};
  static constexpr std::array<int, 3> kRight{2, 4, 2};  // I, V, O
};

struct CagePiece {
  WheelNameManager* manager = nullptr;
  std::array<RotateNameWheel*, 3> wheels{};  // "NameWheel1" to "NameWheel3"
  std::array<engine::GameObject*, 3> windows{};
};

// The cage's three lettered drums ("NameWheel1" to "NameWheel3"), each turning about the
// horizontal axis, with the window trigger in front of each that senses its right letter.
CagePiece BuildCagePiece(SceneBuilder& b, engine::GameObject* parent,
                         const engine::Vector3& localPosition, MechAnimEnable* bird,
                         VerticalSwipeCam* cam);

}  // namespace game
