#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with one material per sub-mesh.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

 protected:
  bool LocalBounds(Bounds& out) const override;
};

}  // namespace engine
