#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A station zone of the radio (a trigger collider): shows its text while the knob tagged
// "Slider" is inside. Every other collider is ignored.
class TriggerRadioStation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> radioText;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // A zone switched off loses its contacts without an exit; its text goes with it, or
  // it would still show when the zone comes back with the knob elsewhere.
  void OnDisable() override;
};

}  // namespace game
