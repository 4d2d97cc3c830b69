#pragma once

#include "engine/core/component.h"

namespace game {

// A measuring helper whose steps are empty in the game.
class MeasureDist : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace game
