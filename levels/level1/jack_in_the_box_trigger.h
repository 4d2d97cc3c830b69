#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A highlight by the jack-in-the-box: shown while a collider is inside its trigger, with a
// sound as one comes in.
class JackInTheBoxTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> white;   // shown while something is inside
  std::string sound;                       // posted on entry; empty: none
  engine::Ref<engine::GameObject> handle;  // not read

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
