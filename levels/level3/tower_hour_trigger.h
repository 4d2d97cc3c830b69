#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class VerticalSwipeCam;

// A trigger on the tower clock's face: the minute hand passing it chimes, as loud as the
// camera stands high; the first pass after the scene starts is silent.
class TowerHourTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> minuteHand;  // not read
  engine::Ref<VerticalSwipeCam> cam;
  float towerRange = 0;
  int firstStrike = 0;

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
