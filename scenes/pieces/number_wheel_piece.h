#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class NumberWheel;

// A row of digit wheels, as a combination lock shows them: "name" under parent (a root
// when null) at localPosition, with `count` wheels "Wheel0", "Wheel1"... `spacing` apart
// along x, facing a camera that looks along world z, their colliders on "Default". With
// `combination` each is a CombinationWheel whose trigger "Trigger0", "Trigger1"... (a
// trigger box) stands just behind its wheel and steps back while the wheel is held;
// otherwise plain NumberWheels and no triggers.
struct NumberWheelRow {
  engine::GameObject* root = nullptr;
  std::vector<NumberWheel*> wheels;
  std::vector<engine::GameObject*> triggers;
};
NumberWheelRow BuildNumberWheels(SceneBuilder& b, engine::GameObject* parent,
                                 const engine::Vector3& localPosition, int count, bool combination,
                                 float spacing = 1.5f, std::string name = "NumberWheels");

}  // namespace game
