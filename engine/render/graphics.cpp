/*
 * Turns a draw call into a record appended to the shared RenderState, taking its material from the
 * newest recorded pass.
 */
#include "engine/render/graphics.h"

#include "engine/render/mesh.h"
#include "engine/render/render_state.h"

namespace engine {

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
  RenderState& state = RenderState::Get();
  RenderState::MeshDraw draw;
  draw.mesh = mesh.name;
  draw.vertexCount = mesh.vertexCount();
  // An index outside the mesh's sub-meshes, -1 included, counts the whole mesh's indices, while
  // the record keeps the index as given.
  draw.indexCount = subMesh >= 0 && subMesh < mesh.subMeshCount()
                        ? static_cast<int>(mesh.GetTriangles(subMesh).size())
                        : mesh.indexCount();
  draw.subMesh = subMesh;
  draw.matrix = matrix;
  if (!state.passes.empty()) draw.material = state.passes.back().material;
  state.meshDraws.push_back(std::move(draw));
}

}  // namespace engine
