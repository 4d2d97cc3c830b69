#pragma once

#include "engine/core/component.h"

namespace game {

// Shows the hub's wind on its own text: the force with four decimals over the clock's
// angle with two.
class ForceDebug : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
