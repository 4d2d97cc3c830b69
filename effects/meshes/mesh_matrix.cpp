/*
 * Awake fixes the deformation and this object's pose as matrices. LateUpdate then applies them to
 * the vertices of changed children, and ToFlatPos applies them to single points.
 */
#include "effects/meshes/mesh_matrix.h"

#include "effects/meshes/child_meshes.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace game {

using engine::Matrix4x4;
using engine::Vector3;

void MeshMatrix::Awake() {
  CollectChildMeshes(*this, true, kKeepShapeTag, "deformed",
                     {meshTransform, meshes, defaultVertices, warpVertices});

  deform = Matrix4x4::Scale(scale);
  // Row 1, column 2 adds skew times the unscaled z to y: with scale.y 0.5 and skew 0.3, y 2 and z
  // 10 give 1 + 3 = 4.
  deform(1, 2) = skew;
  // Needs all three scale axes non-zero, since deform has no inverse otherwise.
  inverseDeform = deform.inverse();
  toDeformLocal = transform()->worldToLocalMatrix();
  fromDeformLocal = toDeformLocal.inverse();
}

Vector3 MeshMatrix::ToFlatPos(const Vector3& pos) const {
  return fromDeformLocal.MultiplyPoint3x4(
      deform.MultiplyPoint3x4(toDeformLocal.MultiplyPoint3x4(pos)));
}

Vector3 MeshMatrix::ToWorldPos(const Vector3& pos) const {
  return fromDeformLocal.MultiplyPoint3x4(
      inverseDeform.MultiplyPoint3x4(toDeformLocal.MultiplyPoint3x4(pos)));
}

void MeshMatrix::LateUpdate() {
  // The same product as in ToFlatPos, so pinned points and meshes move alike.
  const Matrix4x4 flatten = fromDeformLocal * deform * toDeformLocal;
  for (std::size_t i = 0; i < meshTransform.size(); ++i) {
    const engine::Transform* child = meshTransform[i].get();
    if (!child || !child->hasChanged) continue;
    // Out of the child's space, flattened in world space, back into the child's space.
    const Matrix4x4 warp = child->worldToLocalMatrix() * flatten * child->localToWorldMatrix();
    const std::vector<Vector3>& source = defaultVertices[i];
    std::vector<Vector3>& target = warpVertices[i];
    // Reads the undeformed copy, so repeated rewrites do not add up.
    for (std::size_t v = 0; v < source.size(); ++v) target[v] = warp.MultiplyPoint3x4(source[v]);
    meshes[i]->SetVertices(target);
    meshes[i]->RecalculateBounds();
  }
}

}  // namespace game
