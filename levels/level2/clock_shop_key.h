#pragma once

#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace game {

// The secret key of the clock shop, lying where it can be picked up; gone once owned.
class ClockShopKey : public TapUpCollider {
 public:
  LocalUIShow localUIShow;  // the key, for the overlay

  void Awake() override;
  void TapReaction() override;
};

}  // namespace game
