#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A switch zone of the radio's lever (a trigger collider): the lever tagged "Lever"
// entering or leaving it turns the station zones, a light and the station text on or off.
// Every other collider is ignored.
class RadioOnOff : public engine::Component {
 public:
  engine::Ref<engine::GameObject> triggers;  // the station zones
  engine::Ref<engine::GameObject> stationText;
  engine::Ref<engine::GameObject> light;
  bool isON = false;  // true: the zone that switches on; false: the one that switches off

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Switch(bool leverInside);
};

}  // namespace game
