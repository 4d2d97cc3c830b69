#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AntiAliasing;
class Image;
}  // namespace engine

namespace game {

// Debug button: the camera's edge smoothing on and off.
class ToggleFXAA : public engine::Component {
 public:
  // Empty: the effect camera's (the debug canvas outlives no scene, but may be built
  // before the effect is known).
  engine::Ref<engine::AntiAliasing> fxaa;
  engine::Ref<engine::Image> image;

  void ToggleEffect();
};

}  // namespace game
