#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A lamp's light on the tower gate, on the lamp's own object.
class GateLights : public engine::Component {
 public:
  engine::Ref<engine::GameObject> light;

  void SwitchIt(bool active);
};

}  // namespace game
