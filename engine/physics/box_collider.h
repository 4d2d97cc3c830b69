#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box on its object, turned and scaled with the transform.
class BoxCollider final : public Collider {
 public:
  Vector3 center{};                // local to the object
  Vector3 size{1.0f, 1.0f, 1.0f};  // local; negative sizes count by their magnitude

 protected:
  void BuildShape(ColliderShape& out) const override;
  void ReadLocalShape(LocalShape& out) const override;
};

}  // namespace engine
