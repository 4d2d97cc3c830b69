#pragma once

#include "engine/core/component.h"

namespace game {

// The clock-shop sign, lights and door.
class ClockShopOpening : public engine::Component {
 public:
  static inline bool HasSecretKey = false;  // key "02.Key"
  static inline bool IsOpen =
      false;  // the shown time lies within opening hours; cleared by every load
  static inline bool ShowedUnlocking =
      false;  // the key was used on the door; cleared by every load
  static inline bool goneInWithKey = false;
};

}  // namespace game
