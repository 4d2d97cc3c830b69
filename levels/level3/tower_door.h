#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

// Keeps the tower's door on the hub shut (its collider off) until the gate is open.
class TowerDoor : public engine::Component {
 public:
  engine::Ref<engine::Collider> door;

  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace game
