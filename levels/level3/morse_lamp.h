#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The morse machine's lamp with its three looks, exactly one shown: a dash lights it
// fully, a dot by half, and a tone's end puts it out.
class MorseLamp : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lampOn;
  engine::Ref<engine::GameObject> lampOff;
  engine::Ref<engine::GameObject> halfOff;

  void TurnOn() { Show(true, false, false); }
  void TurnHalfOff() { Show(false, false, true); }
  void TurnOff() { Show(false, true, false); }

 private:
  void Show(bool on, bool off, bool half);
};

}  // namespace game
