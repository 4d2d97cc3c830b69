#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;

// One vertex of a canvas graphic, in its rect transform's local space.
struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

// The vertex and index lists a graphic fills in OnPopulateMesh; cleared before each
// fill and reused, so filling allocates only when a list grows.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    vertices_.push_back(UIVertex{position, color, uv0});
  }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  // Indices outside the vertices added so far are dropped with a log.
  void AddTriangle(int a, int b, int c);
  // Four corners in order (bottom-left, top-left, top-right, bottom-right): two triangles.
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // An index outside the vertices leaves `out` unchanged and logs.
  void PopulateUIVertex(UIVertex& out, int index) const;
  void SetUIVertex(const UIVertex& v, int index);
  void FillMesh(Mesh& mesh) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
