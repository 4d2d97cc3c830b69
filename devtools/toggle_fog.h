#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// Debug button: a piece of scenery (the hills, the mist or the rain) shown and hidden,
// found by its name in the scene.
class ToggleFog : public engine::Component {
 public:
  enum class ToggleType { Hills = 0, Mist = 1, Rain = 2 };

  engine::Ref<engine::GameObject> objA;
  engine::Ref<engine::GameObject> objB;  // hills only: the second hills object
  engine::Ref<engine::Image> image;
  ToggleType type = ToggleType::Hills;
  std::string secondHillsName = "HillsAndEdges02";  // scene value

  // Looks the objects up by their scene names (the mist's first name ends in a blank).
  void GetObject();
  // The button's call: nothing while the scenery is missing, even after a new look.
  void ToggleFogObject();

  void Awake() override;
};

}  // namespace game
