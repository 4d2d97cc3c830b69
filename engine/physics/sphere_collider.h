#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere on its object; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  Vector3 center{};     // local to the object
  float radius = 0.5f;  // local units

 protected:
  void BuildShape(ColliderShape& out) const override;
  void ReadLocalShape(LocalShape& out) const override;
};

}  // namespace engine
