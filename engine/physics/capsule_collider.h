#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule on its object: a cylinder with half-sphere ends along one local axis.
class CapsuleCollider final : public Collider {
 public:
  Vector3 center{};     // local to the object
  float radius = 0.5f;  // local units
  float height = 2.0f;  // local units, end to end, caps included
  int direction = 1;    // the local axis: 0 x, 1 y, 2 z (others read as y)

 protected:
  void BuildShape(ColliderShape& out) const override;
  void ReadLocalShape(LocalShape& out) const override;
};

}  // namespace engine
