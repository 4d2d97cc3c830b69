#pragma once

#include "engine/math/matrix4x4.h"

namespace engine {

class Mesh;

// Immediate-mode drawing: recorded in the RenderState for the frame, never drawn.
class Graphics {
 public:
  // subMesh -1 draws every sub-mesh. Records the material of the last SetPass.
  static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh = -1);
};

}  // namespace engine
