#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A mesh's volume, taken as the mesh's local bounding box: meshes belong to the render
// layer, so the scene hands the collider the bounds of the mesh it stands for.
class MeshCollider final : public Collider {
 public:
  Bounds meshBounds{};  // local to the object; empty until the scene sets it
  bool convex = false;  // stored only: the volume is always the box

 protected:
  void BuildShape(ColliderShape& out) const override;
  void ReadLocalShape(LocalShape& out) const override;
};

}  // namespace engine
