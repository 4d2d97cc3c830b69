#pragma once

#include "engine/core/component.h"

namespace game {

// The level-1 ticket booth close-up.
class TicketBooth : public engine::Component {
 public:
  static inline bool ZoomedIn = false;  // the booth is opened in close-up; cleared by every load
};

}  // namespace game
