#pragma once

#include "engine/core/component.h"

namespace game {

// Clears the keypad's display: every object tagged "number" goes.
class RemoteDestroy : public engine::Component {
 public:
  static constexpr const char* kNumberTag = "number";

  void Destroy();
};

}  // namespace game
