#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;

// Up to four bone influences of one vertex.
struct BoneWeight {
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
};

// One mesh of a CombineMeshes call, with its placement.
struct CombineInstance {
  std::shared_ptr<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity;
};

// Geometry built at run time or by a scene: vertices with optional uv, colour, normal
// and bone-weight channels, and triangle lists per sub-mesh. An asset shared through
// std::shared_ptr; a mesh filter hands out a copy of its own on first access to `mesh()`.
//
// Channels other than the vertices are either empty or one entry per vertex: a channel
// of another length is refused with a log, and a change of vertex count resizes the
// channels that are set. Triangles that index past the vertices are refused too.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name_) : name(std::move(name_)) {}
  Mesh(const Mesh& other) = default;
  Mesh& operator=(const Mesh& other) = default;

  std::string name;

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::span<const Vector3> vertices);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUVs(std::span<const Vector2> uv);
  const std::vector<Color32>& colors32() const { return colors_; }
  void SetColors(std::span<const Color32> colors);
  void SetColors(std::span<const Color> colors);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::span<const Vector3> normals);
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::span<const BoneWeight> weights);
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::span<const Matrix4x4> poses) {
    bindposes_.assign(poses.begin(), poses.end());
  }

  // At least 1. Growing adds empty sub-meshes; shrinking drops the last ones.
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  // Every sub-mesh's indices, in sub-mesh order.
  std::vector<int> triangles() const;
  // Replaces every sub-mesh with the one list given.
  void SetTriangles(std::span<const int> indices);
  // A count that is not a multiple of 3, an index outside the vertices or a sub-mesh
  // past subMeshCount is refused with a log.
  void SetTriangles(std::span<const int> indices, int subMesh);
  const std::vector<int>& GetTriangles(int subMesh) const;
  int indexCount() const;

  // Empties every channel; the name stays.
  void Clear();
  // Per vertex, the normalized sum of the area-weighted normals of its triangles
  // (clockwise front faces, left-handed).
  void RecalculateNormals();
  // The box around every vertex; empty meshes get a zero box.
  void RecalculateBounds();
  Bounds bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  // Stored only: nothing is uploaded.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }
  // Counts uploads so tests can see pushes.
  void UploadMeshData() { ++uploadCount_; }
  int uploadCount() const { return uploadCount_; }

  // Replaces this mesh with the given ones; with useMatrices each is placed by its
  // matrix. mergeSubMeshes gives one sub-mesh, else one per instance. Channels are kept
  // only when every part has them. Meshes that are null are skipped.
  void CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes = true,
                     bool useMatrices = true);

 private:
  template <typename T>
  bool CheckChannel(std::span<const T> data, const char* channel) const;
  void ResizeChannels();

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<Vector3> normals_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<std::vector<int>> subMeshes_{std::vector<int>{}};
  Bounds bounds_;
  bool dynamic_ = false;
  int uploadCount_ = 0;
};

}  // namespace engine
