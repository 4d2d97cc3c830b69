#pragma once

#include "engine/core/component.h"

namespace game {

// A sound check: once before its first frame it posts "wob", sets "my_rtpc" to 4 on its
// object and the state group "my_state_group" to "my_state".
class functionCalls : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
