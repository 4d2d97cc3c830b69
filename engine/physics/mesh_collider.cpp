/*
 * Turns a mesh's local bounding box into the oriented world box used for physics, and lists that
 * local box as six numbers, centre before extents.
 */
#include "engine/physics/mesh_collider.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider_shape.h"

namespace engine {

void MeshCollider::BuildShape(ColliderShape& out) const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  const Vector3 e = meshBounds.extents;
  out.kind = ColliderShape::Kind::Box;
  out.center = t->TransformPoint(meshBounds.center);
  out.rotation = t->rotation();
  // A mirrored scale must not give negative sizes: extent 2 at scale -3 gives 6.
  out.halfExtents = Vector3(std::fabs(e.x * s.x), std::fabs(e.y * s.y), std::fabs(e.z * s.z));
}

void MeshCollider::ReadLocalShape(LocalShape& out) const {
  out.values = {meshBounds.center.x,  meshBounds.center.y,  meshBounds.center.z,
                meshBounds.extents.x, meshBounds.extents.y, meshBounds.extents.z};
}

}  // namespace engine
