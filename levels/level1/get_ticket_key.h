#pragma once

#include "engine/core/component.h"

namespace game {

// The ticket-booth button in the well.
class GetTicketKey : public engine::Component {
 public:
  static inline bool FoundTicketBoothButton = false;  // key "01.GotButton"
};

}  // namespace game
