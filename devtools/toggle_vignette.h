#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game {

// Debug button: the gradient tint of fades and vignette (EffectCam::ToggledOn) on and off;
// its image follows the switch every frame, whoever flips it.
class ToggleVignette : public engine::Component {
 public:
  engine::Ref<engine::Image> image;

  void ToggleV();
  void Update() override;
};

}  // namespace game
