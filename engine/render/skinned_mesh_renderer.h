#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Transform;

// A mesh bound to bone transforms. Nothing is skinned: the mesh, the bones and the
// root bone are kept for whoever reads them; bounds follow the mesh under the root bone
// (or this object when there is none).
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

  std::shared_ptr<Mesh> sharedMesh;
  // Handles: a destroyed bone reads null. Copies of a hierarchy point at the copies.
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

 protected:
  bool LocalBounds(Bounds& out) const override;
};

}  // namespace engine
