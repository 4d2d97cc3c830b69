#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class MorseButton;
class MorseMachine;
class MorseSpark;

struct MorsePiece {
  MorseMachine* machine = nullptr;
  MorseSpark* spark = nullptr;
  std::vector<MorseButton*> buttons;  // "MorseC1" to "MorseC6": D, U, R, S, K, O
};

// The morse telegraph ("Morse"): its key ("MorseKey") with its lever, the speaker, the
// ten floating marks before their glow, the lamp, the lid with the light button
// ("MorseLight") under it, the spark's wire and the six lettered buttons.
MorsePiece BuildMorsePiece(SceneBuilder& b, engine::GameObject* parent,
                           const engine::Vector3& localPosition);

}  // namespace game
