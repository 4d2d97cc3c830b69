#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ClockShopClockManager;

// An aim of the clock machine met while something rests in its trigger.
class TriggerMagnet : public engine::Component {
 public:
  engine::Ref<engine::GameObject> magnetTrigger;  // not read
  engine::Ref<ClockShopClockManager> clockMan;
  bool entered = false;  // this trigger's aim is counted

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
