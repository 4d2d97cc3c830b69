#pragma once

#include "engine/core/component.h"

namespace game {

// Starts its animator's current state at a random point when enabled, so copies of one
// animation run out of step.
class AnimatorOffset : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
