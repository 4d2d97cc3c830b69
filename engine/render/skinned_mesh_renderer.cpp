#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace engine {

bool SkinnedMeshRenderer::LocalBounds(Bounds& out) const {
  if (!sharedMesh) return false;
  out = sharedMesh->bounds();
  const Transform* root = rootBone.get();
  if (root && root != transform()) {
    // Into this object's space through the root bone.
    out = TransformedBounds(transform()->worldToLocalMatrix() * root->localToWorldMatrix(), out);
  }
  return true;
}

}  // namespace engine
