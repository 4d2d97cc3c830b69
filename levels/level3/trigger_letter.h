#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class WheelNameManager;

// One window of the name wheel: counts its right letter in and out.
class TriggerLetter : public engine::Component {
 public:
  engine::Ref<WheelNameManager> nameMan;
  engine::Ref<engine::GameObject> nameManObj;
  std::string tagName;  // the tag of the right letter's collider

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool IsRight(const engine::Collider* other) const;
};

}  // namespace game
