#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game {

// Debug button: switches every blend-mode effect of the scene, and the sprite on its own
// object, on and off together.
class ToggleBlendLights : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  bool on = true;

  // The button's call. The effects are looked up anew each time.
  void ToggleLights();
};

}  // namespace game
