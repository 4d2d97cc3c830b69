#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ClickWellLid;

// Tells the sliding lid (its collider tagged "L") whether it sits in its place.
class WellLidTrigger : public engine::Component {
 public:
  static constexpr const char* kLidTag = "L";

  engine::Ref<engine::GameObject> lid;    // carries the ClickWellLid
  engine::Ref<engine::GameObject> ogPos;  // nothing reads it

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  engine::Ref<ClickWellLid> cLid;
};

}  // namespace game
