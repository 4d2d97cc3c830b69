#pragma once

#include "engine/core/component.h"

namespace game {

// The jack-in-the-box.
class JackBox : public engine::Component {
 public:
  static inline bool Solved = false;  // key "01.JackBox"
};

}  // namespace game
