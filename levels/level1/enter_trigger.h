#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows an object while a collider is inside this trigger: an entry shows it, an exit
// hides it.
class EnterTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> trumpetWell;
  engine::Ref<engine::GameObject> trumpet;  // nothing reads it

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
