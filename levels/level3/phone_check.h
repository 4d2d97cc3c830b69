#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/input/tap_colliders.h"

namespace game {

class Phone;

// The phone's earpiece cup: touched, it checks the entry.
class PhoneCheck : public TapCollider {
 public:
  engine::Ref<Phone> manager;
  std::string eventPress = "phone_cup_press";
  bool isActive = false;  // not read

  void OnEnabled() override;
  void TapReaction(bool up) override;
};

}  // namespace game
