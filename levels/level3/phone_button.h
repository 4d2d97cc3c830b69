#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/input/tap_colliders.h"

namespace engine {
class GameObject;
class TypesetBase;
}  // namespace engine

namespace game {

class Phone;

// One key of the phone: usable once per entry, it dials its symbol on release.
class PhoneButton : public TapCollider {
 public:
  engine::Ref<engine::GameObject> upButton;
  engine::Ref<engine::GameObject> downButton;
  engine::Ref<engine::TypesetBase> upText;
  engine::Ref<engine::TypesetBase> downText;
  char mySymbol = 0;
  engine::Ref<Phone> manager;
  std::string eventPress = "phone_button_press";
  std::string eventRelease = "phone_button_release";

  void Setup(char symbol, Phone* phone);
  void Reset();
  void TapReaction(bool up) override;

 private:
  void SetCollider(bool on);
  bool placed_ = false;
  engine::Vector3 upTextPos_, downTextPos_;
};

}  // namespace game
