#pragma once

#include <array>

#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class ButtonManager;
class ClickButton;

struct Keypad {
  ButtonManager* manager = nullptr;
  std::array<ClickButton*, 5> keys{};  // "Key1" to "Key5"
  engine::GameObject* back = nullptr;  // "KeypadBack"
};

// The number keypad: five keys in a row, the four display places above them and its way
// out. The winning order is Key2, Key5, Key1, Key4; Key3 is in no code.
Keypad BuildKeypad(SceneBuilder& b, engine::GameObject* parent);

// "KeypadTest": the keypad alone before a camera, as nothing in the game places it.
void BuildKeypadTestScene(engine::Scene& scene);

}  // namespace game
