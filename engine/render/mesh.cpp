/*
 * Builds and edits vertex channels and per-sub-mesh index lists. The setters check their input
 * before storing it, so the loops in RecalculateNormals and CombineMeshes index without checks of
 * their own. Vertices go in first, because channel lengths and triangle indices are checked
 * against the current vertex count. Normals and bounds are not refreshed by the setters; they
 * change through the Recalculate calls, their own setters, Clear or CombineMeshes.
 */
#include "engine/render/mesh.h"

#include "engine/core/debug.h"
#include "engine/render/render_state.h"

namespace engine {

// Empty data passes on purpose: assigning it is how a caller removes a channel. With 4 vertices, 0
// or 4 entries are accepted and 3 are refused.
template <typename T>
bool Mesh::CheckChannel(std::span<const T> data, const char* channel) const {
  if (data.empty() || data.size() == vertices_.size()) return true;
  Debug::LogError("Mesh '{0}': {1} has {2} entries for {3} vertices; refused", name, channel,
                  data.size(), vertices_.size());
  return false;
}

// An empty channel means "not set", so it must stay empty rather than be filled out. Going from 4
// to 6 vertices keeps the first 4 uvs and appends 2 value-initialized ones; going to 0 vertices
// unsets each of these channels.
void Mesh::ResizeChannels() {
  const std::size_t n = vertices_.size();
  if (!uv_.empty()) uv_.resize(n);
  if (!colors_.empty()) colors_.resize(n);
  if (!normals_.empty()) normals_.resize(n);
  if (!boneWeights_.empty()) boneWeights_.resize(n);
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  const bool resized = vertices.size() != vertices_.size();
  vertices_.assign(vertices.begin(), vertices.end());
  // With an unchanged count the stored indices and channel lengths still hold, so per-frame
  // position updates stop here.
  if (!resized) return;
  ResizeChannels();
  const int n = vertexCount();
  for (auto& list : subMeshes_) {
    for (int index : list) {
      // Only the upper end needs a test, since SetTriangles never stores a negative index.
      if (index >= n) {
        Debug::LogWarning(
            "Mesh '{0}': the new {1} vertices leave triangles pointing past them; the "
            "triangles are cleared",
            name, n);
        // The lists are emptied but their number stays. The return must follow at once, because
        // both enclosing loops are iterating over what was just cleared.
        for (auto& l : subMeshes_) l.clear();
        return;
      }
    }
  }
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
  if (CheckChannel(uv, "uv")) uv_.assign(uv.begin(), uv.end());
}

void Mesh::SetColors(std::span<const Color32> colors) {
  if (CheckChannel(colors, "colors")) colors_.assign(colors.begin(), colors.end());
}

void Mesh::SetColors(std::span<const Color> colors) {
  if (!CheckChannel(colors, "colors")) return;
  colors_.resize(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) colors_[i] = Color32(colors[i]);
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  if (CheckChannel(normals, "normals")) normals_.assign(normals.begin(), normals.end());
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
  if (CheckChannel(weights, "boneWeights")) boneWeights_.assign(weights.begin(), weights.end());
}

void Mesh::SetSubMeshCount(int count) {
  // At least one list must exist: Clear and the one-argument SetTriangles both rely on sub-mesh 0.
  if (count < 1) {
    Debug::LogError("Mesh '{0}': subMeshCount {1} is below 1; using 1", name, count);
    count = 1;
  }
  subMeshes_.resize(static_cast<std::size_t>(count));
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  all.reserve(static_cast<std::size_t>(indexCount()));
  for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::SetTriangles(std::span<const int> indices) {
  // Leaves exactly sub-mesh 0, so the range check in the overload passes.
  subMeshes_.resize(1);
  SetTriangles(indices, 0);
}

// All checks run before the assignment, so a refused call leaves this sub-mesh's old list whole.
// An empty span passes them and clears the sub-mesh.
void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh '{0}': sub-mesh {1} does not exist ({2} sub-meshes); refused", name,
                    subMesh, subMeshCount());
    return;
  }
  if (indices.size() % 3 != 0) {
    Debug::LogError("Mesh '{0}': {1} triangle indices are not a multiple of 3; refused", name,
                    indices.size());
    return;
  }
  for (int index : indices) {
    if (index < 0 || index >= vertexCount()) {
      Debug::LogError("Mesh '{0}': triangle index {1} is outside its {2} vertices; refused", name,
                      index, vertexCount());
      return;
    }
  }
  subMeshes_[static_cast<std::size_t>(subMesh)].assign(indices.begin(), indices.end());
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // The function returns a reference, so the failure case needs an object that outlives the call.
  static const std::vector<int> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh '{0}': sub-mesh {1} does not exist", name, subMesh);
    return kNone;
  }
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

int Mesh::indexCount() const {
  std::size_t n = 0;
  for (const auto& list : subMeshes_) n += list.size();
  return static_cast<int>(n);
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  // Keeps the first list's room: meshes rebuilt every frame reuse it.
  subMeshes_.resize(1);
  subMeshes_[0].clear();
  bounds_ = Bounds();
}

void Mesh::RecalculateNormals() {
  // Starts from zero sums, so old normals do not leak into the result.
  normals_.assign(vertices_.size(), Vector3());
  for (const auto& list : subMeshes_) {
    // Written as t + 2 < size because size() - 2 would wrap around for an empty list.
    for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
      const auto a = static_cast<std::size_t>(list[t]);
      const auto b = static_cast<std::size_t>(list[t + 1]);
      const auto c = static_cast<std::size_t>(list[t + 2]);
      // Twice the area, pointing out of the clockwise face.
      const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // Adding the unnormalized cross product is what weights by area. For a = (0,0,0), b =
      // (0,1,0), c = (1,0,0) it is (0,0,-1): length 1 for an area of 0.5.
      normals_[a] += n;
      normals_[b] += n;
      normals_[c] += n;
    }
  }
  for (Vector3& n : normals_) n = n.normalized();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Seeded from a real vertex, not from zero; otherwise a mesh spanning x 5 to 7 would get a box
  // reaching back to 0.
  Vector3 lo = vertices_[0];
  Vector3 hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes,
                         bool useMatrices) {
  ++RenderState::Get().combineCalls;
  // Read everything first: this mesh may be one of the parts.
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  std::vector<Vector3> normals;
  std::vector<std::vector<int>> lists;
  // Settled in a pass of its own, since one part without a channel drops it for the whole result.
  // A part with no vertices has empty channels and so counts as lacking them.
  bool allUv = true, allColors = true, allNormals = true;
  for (const CombineInstance& part : parts) {
    if (!part.mesh) continue;
    const Mesh& m = *part.mesh;
    allUv = allUv && !m.uv_.empty();
    allColors = allColors && !m.colors_.empty();
    allNormals = allNormals && !m.normals_.empty();
  }
  for (const CombineInstance& part : parts) {
    if (!part.mesh) continue;
    const Mesh& m = *part.mesh;
    // Shifts this part's indices past the vertices already gathered: after a part with 4 vertices,
    // index 2 of the next becomes 6.
    const int base = static_cast<int>(verts.size());
    for (const Vector3& v : m.vertices_) {
      verts.push_back(useMatrices ? part.transform.MultiplyPoint3x4(v) : v);
    }
    if (allUv) uvs.insert(uvs.end(), m.uv_.begin(), m.uv_.end());
    if (allColors) colors.insert(colors.end(), m.colors_.begin(), m.colors_.end());
    if (allNormals) {
      for (const Vector3& n : m.normals_) {
        // The matrix may scale, so the length is brought back to 1.
        normals.push_back(useMatrices ? part.transform.MultiplyVector(n).normalized() : n);
      }
    }
    // Merging takes every sub-mesh of the part and ignores subMeshIndex.
    if (mergeSubMeshes) {
      if (lists.empty()) lists.emplace_back();
      for (const auto& list : m.subMeshes_) {
        for (int i : list) lists[0].push_back(base + i);
      }
    } else {
      // Added before the range check, so a part with a bad subMeshIndex still gets an empty
      // sub-mesh and later parts keep their numbers. All the part's vertices are kept, even those
      // the chosen sub-mesh does not use.
      lists.emplace_back();
      const int sub = part.subMeshIndex;
      if (sub >= 0 && sub < m.subMeshCount()) {
        for (int i : m.subMeshes_[static_cast<std::size_t>(sub)]) lists.back().push_back(base + i);
      }
    }
  }
  // Keeps the one-sub-mesh minimum when there are no parts or all are null.
  if (lists.empty()) lists.emplace_back();
  vertices_ = std::move(verts);
  uv_ = allUv ? std::move(uvs) : std::vector<Vector2>{};
  colors_ = allColors ? std::move(colors) : std::vector<Color32>{};
  normals_ = allNormals ? std::move(normals) : std::vector<Vector3>{};
  boneWeights_.clear();
  bindposes_.clear();
  subMeshes_ = std::move(lists);
  RecalculateBounds();
}

}  // namespace engine
