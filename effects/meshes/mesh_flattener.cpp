/*
 * Awake gathers the child meshes, then each late update rewrites their vertices through Flatten,
 * working in this object's local space. ToFlatPos sends single world points through the same
 * Flatten, so they stay aligned with the meshes.
 */
#include "effects/meshes/mesh_flattener.h"

#include "effects/meshes/child_meshes.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/mesh.h"

namespace game {

using engine::Matrix4x4;
using engine::Vector3;

void MeshFlattener::Awake() {
  CollectChildMeshes(*this, false, "", "flattened",
                     {meshTransform, meshes, defaultVertices, warpVertices});
  // Sized like meshTransform, because LateUpdate uses one index for all these lists.
  checkRots.assign(meshTransform.size(), engine::Quaternion::identity);
  checkPos.assign(meshTransform.size(), Vector3());
}

Vector3 MeshFlattener::Flatten(Vector3 p) const {
  // Scaling comes first, so the shear uses the scaled z: with scale (1, 0.5, 0.1) and yOffset 2,
  // (0, 4, 10) becomes (0, 2, 1) and then (0, 4, 1).
  p = Vector3::Scale(p, scale);
  p.y += yOffset * p.z;
  return p;
}

Vector3 MeshFlattener::ToFlatPos(const Vector3& pos) const {
  const engine::Transform* self = transform();
  return self->TransformPoint(Flatten(self->InverseTransformPoint(pos)));
}

Vector3 MeshFlattener::ToWorldPos(const Vector3& pos) const {
  const engine::Transform* self = transform();
  Vector3 p = self->InverseTransformPoint(pos);
  // The shear is removed first, while p.z is still the scaled depth that Flatten used.
  p.y -= yOffset * p.z;
  if (scale.x != 0) p.x /= scale.x;
  if (scale.y != 0) p.y /= scale.y;
  if (scale.z != 0) p.z /= scale.z;
  return self->TransformPoint(p);
}

Vector3 MeshFlattener::FlattenTransfrom(const engine::Transform* target) const {
  return ToFlatPos(target->position());
}

void MeshFlattener::LateUpdate() {
  const engine::Transform* self = transform();
  const Matrix4x4 toSelf = self->worldToLocalMatrix();
  const Matrix4x4 fromSelf = self->localToWorldMatrix();
  for (std::size_t i = 0; i < meshTransform.size(); ++i) {
    const engine::Transform* child = meshTransform[i].get();
    if (!child) continue;
    checkRots[i] = child->rotation();
    checkPos[i] = child->position();
    const Matrix4x4 into = toSelf * child->localToWorldMatrix();
    const Matrix4x4 back = child->worldToLocalMatrix() * fromSelf;
    const std::vector<Vector3>& source = defaultVertices[i];
    std::vector<Vector3>& target = warpVertices[i];
    for (std::size_t v = 0; v < source.size(); ++v) {
      // Starts from the stored vertices and not from the last result, so the flattening does not
      // build up over frames.
      target[v] = back.MultiplyPoint3x4(Flatten(into.MultiplyPoint3x4(source[v])));
    }
    meshes[i]->SetVertices(target);
    meshes[i]->RecalculateBounds();
  }
  checkScale = scale;
  checkOffset = yOffset;
}

}  // namespace game
