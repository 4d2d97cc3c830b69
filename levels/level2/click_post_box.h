#pragma once

#include "engine/core/component.h"

namespace game {

// The level-2 post box and its envelope.
class ClickPostBox : public engine::Component {
 public:
  static inline bool GotEnvelope = false;   // key "02.GotLetter"
  static inline bool SendEnvelope = false;  // key "02.SendLetter"
};

}  // namespace game
