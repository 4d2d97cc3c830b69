/*
 * Builds a curved band as a grid of vertices, row by row from the top edge to the bottom one, and
 * hands it to the mesh with normals, texture coordinates and a sorting order. Awake builds it
 * once; later changes to the settings show only after updateMesh is set or CreateMesh is called.
 */
#include "effects/meshes/mist_piece.h"

#include "effects/sorting/sort_renderers.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void MistPiece::Awake() {
  vertices.reserve(kListCapacity);
  normals.reserve(kListCapacity);
  uvs.reserve(kListCapacity);
  triangles.reserve(kListCapacity);
  mF = GetComponent<engine::MeshFilter>();
  mR = GetComponent<engine::MeshRenderer>();
  if (!mF || !mR) {
    engine::Debug::LogWarning("MistPiece on {0}: no mesh filter or mesh renderer; no mist",
                              gameObject()->name());
  }
  // Made even when no filter exists, because CreateMesh uses the mesh unchecked.
  mesh = std::make_shared<engine::Mesh>("MistPiece");
  if (engine::MeshFilter* filter = mF.get()) filter->SetMesh(mesh);
  CreateMesh();
}

void MistPiece::LateUpdate() {
  if (!updateMesh) return;
  updateMesh = false;
  CreateMesh();
}

void MistPiece::CreateMesh() {
  mesh->Clear();
  vertices.clear();
  normals.clear();
  uvs.clear();
  triangles.clear();
  // A band needs two columns and two rows; fewer would divide 0 by 0.
  rows = Mathf::Clamp(rows, 2, kMaxRows);
  // A span of 120 degrees gives 30 columns.
  pointCount = Mathf::Max(Mathf::RoundToInt(angleRange * 0.25f), 2);

  const float lastColumn = static_cast<float>(pointCount - 1);
  const float lastRow = static_cast<float>(rows - 1);
  for (int i = 0; i < pointCount * rows; ++i) {
    const int c = i % pointCount;
    const int r = i / pointCount;
    const float t = static_cast<float>(c) / lastColumn;
    // With dir 0 and a span of 90, the columns run from -45 to 45 degrees about the vertical axis.
    const Vector3 d =
        engine::Quaternion::AngleAxis(t * angleRange + dir - angleRange * 0.5f, Vector3::up) *
        Vector3::forward;
    const float h =
        Mathf::Lerp(topCurve.Evaluate(t), bottomCurve.Evaluate(t), static_cast<float>(r) / lastRow);
    vertices.push_back(d * radius + Vector3(0, radius * 0.25f * yScale * h, 0));
    normals.push_back(d);
    // Both coordinates start at 1 in the first column and top row and decrease from there, before
    // the offset; textureRepeat is a divisor and must not be 0.
    uvs.emplace_back(1.0f - (t * textureRepeat + textureOffset / textureRepeat),
                     1.0f - static_cast<float>(r) / lastRow);
  }
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < pointCount; ++c) {
      const int v = r * pointCount + c;
      // Two triangles fill each cell: with 3 columns, the cell at v = 1 gives 1, 2, 4 and 2, 5, 4.
      for (int index : {v, v + 1, v + pointCount, v + 1, v + pointCount + 1, v + pointCount}) {
        triangles.push_back(index);
      }
    }
  }
  // Vertices go in first, as the triangles index into them.
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetNormals(normals);
  mesh->SetUVs(uvs);
  mesh->RecalculateBounds();
  // The band's front point in the object's own space, as the hubs were laid out with.
  if (engine::MeshRenderer* renderer = mR.get()) {
    renderer->SetSortingOrder(SortRenderers::GetSortOrder(Vector3::forward * radius));
  }
}

}  // namespace game
