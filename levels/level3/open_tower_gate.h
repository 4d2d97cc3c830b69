#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The tower's gate: two wings that swing open about the vertical axis, the gate's own
// collider while it is shut and the tower's door once it is open.
class OpenTowerGate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<engine::Collider> towerCollider;
  engine::Ref<engine::Collider> myself;
  float timeToOpen = 3;   // seconds
  float openAngle = 100;  // degrees

  // An open gate stands open at once.
  void Awake() override;
  void Update() override;
  engine::Routine OpenSesame();

 private:
  void SetWings(float t);
};

}  // namespace game
