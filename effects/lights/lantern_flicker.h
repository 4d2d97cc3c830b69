#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A lantern's glow whose alpha wavers between 0.55 and 1 with noise over real time, each
// lantern out of step with the others.
class LanternFlicker : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own when not set
  float offset = 0;     // noise phase, random 0 to 10000 when created
  engine::Color color;  // its sprite's colour when created

  void Awake() override;
  void Update() override;
};

}  // namespace game
