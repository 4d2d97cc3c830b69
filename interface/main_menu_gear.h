#pragma once

#include "engine/core/component.h"

namespace game {

// Marks the title as a scene whose settings gear may be offered, while enabled.
class MainMenuGear : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
