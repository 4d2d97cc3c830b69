/*
 * Collects vertices and triangle indices, then copies them into a Mesh. Every index is checked
 * against the current vertex count, so vertices must be added before the triangles that use them.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/core/debug.h"
#include "engine/render/mesh.h"

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int n = currentVertCount();
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
    Debug::LogError("VertexHelper: triangle ({0}, {1}, {2}) indexes past {3} vertices; dropped", a,
                    b, c, n);
    return;
  }
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  // Taken before the corners are pushed: with 4 vertices already present the quad becomes 4..7,
  // with triangles (4, 5, 6) and (6, 7, 4) sharing the 4-6 diagonal.
  const int start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& out, int index) const {
  if (index < 0 || index >= currentVertCount()) {
    Debug::LogError("VertexHelper: vertex {0} is outside its {1} vertices", index,
                    currentVertCount());
    return;
  }
  out = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
  if (index < 0 || index >= currentVertCount()) {
    Debug::LogError("VertexHelper: vertex {0} is outside its {1} vertices", index,
                    currentVertCount());
    return;
  }
  vertices_[static_cast<std::size_t>(index)] = v;
}

void VertexHelper::FillMesh(Mesh& mesh) const {
  // The mesh takes one array per attribute, so the vertices are split into three of equal length,
  // where index i is the same vertex in each.
  std::vector<Vector3> positions(vertices_.size());
  std::vector<Color32> colors(vertices_.size());
  std::vector<Vector2> uvs(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    positions[i] = vertices_[i].position;
    colors[i] = vertices_[i].color;
    uvs[i] = vertices_[i].uv0;
  }
  // Old content goes first, and vertices are set before the triangles that index them.
  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetColors(colors);
  mesh.SetUVs(uvs);
  mesh.SetTriangles(indices_, 0);
  mesh.RecalculateBounds();
}

}  // namespace engine
