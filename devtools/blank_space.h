#pragma once

#include "engine/core/component.h"

namespace game {

// A placeholder that switches its own object off as soon as it is enabled, so it never
// shows while the game runs.
class BlankSpace : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
