#pragma once

#include "engine/core/component.h"

namespace game {

// Puts the button into the ticket booth.
class TicketBoothButtonInserter : public engine::Component {
 public:
  static inline bool InsertedIt = false;  // key "01.UsedButton"
};

}  // namespace game
