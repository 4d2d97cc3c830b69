#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace game {

// Sets the scene's ambient light when enabled.
class SetAmbientLight : public engine::Component {
 public:
  engine::Color color = engine::Color::white;

  void OnEnable() override;
};

}  // namespace game
