#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

namespace game {

// A renderer that scene bindings switch on and off; off from its first frame.
class OnOff : public engine::Component {
 public:
  engine::Ref<engine::Renderer> rend;  // its own renderer, taken before the first frame

  // Bound in the scene.
  void LightOn() { Switch(true); }
  void LightOff() { Switch(false); }

  void Start() override;

 private:
  void Switch(bool on);
  engine::Renderer* Take();
};

}  // namespace game
