#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class BlendModeEffect;
}

namespace game {

// Debug button: the blend-mode effect on its object takes its next render mode (of four),
// keeping its blend mode.
class BlendModeTest_SwitchBlendMode : public engine::Component {
 public:
  engine::Ref<engine::BlendModeEffect> effect;  // its own object's when unset

  void Awake() override;
  void Toggle();
};

}  // namespace game
