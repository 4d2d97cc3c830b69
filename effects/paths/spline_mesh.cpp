/*
 * Builds a flat strip of quads once per enable and afterwards moves only its vertices. Triangles
 * and texture coordinates depend on the segment count alone, so FollowPath can rewrite positions
 * in the same vertex order without touching them. LateUpdate reads the path's hasToUpdate, which
 * is why it has to run after the path's own Update in the frame. The material values are pushed
 * whether or not the path moved.
 */
#include "effects/paths/spline_mesh.h"

#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kFadeRange = engine::Shader::PropertyToID("FadeRange");
constexpr int kAVis = engine::Shader::PropertyToID("AVis");
constexpr int kBVis = engine::Shader::PropertyToID("BVis");

}  // namespace

void SplineMesh::OnEnable() {
  // BuildMesh and FollowPath divide by segments - 1, so a single segment would divide by zero.
  if (segments < 2) {
    engine::Debug::LogError("SplineMesh on {0}: {1} segments; the ribbon needs 2",
                            gameObject()->name(), segments);
    segments = 2;
  }
  mF = GetComponent<engine::MeshFilter>();
  auto* meshRenderer = GetComponent<engine::MeshRenderer>();
  if (meshRenderer) mat = meshRenderer->material();
  if (!mF || !meshRenderer) {
    engine::Debug::LogError("SplineMesh on {0}: no mesh filter or mesh renderer; nothing is drawn",
                            gameObject()->name());
  }
  BuildMesh();
}

void SplineMesh::BuildMesh() {
  mesh = std::make_shared<engine::Mesh>("SplineMesh");
  mesh->MarkDynamic();
  if (engine::MeshFilter* filter = mF.get()) filter->SetMesh(mesh);

  const auto count = static_cast<std::size_t>(segments);
  // The vertices start at the local origin, so the ribbon has no area until FollowPath first runs.
  vertices.assign(2 * count, Vector3());
  std::vector<int> triangles;
  triangles.reserve(6 * (count - 1));
  std::vector<Vector2> uv(2 * count);
  for (int i = 0; i < segments; ++i) {
    if (i < segments - 1) {
      const int q = 2 * i;
      // Two triangles share the edge q + 1, q + 2 and wind the same way: for i = 1 they are 2, 3,
      // 4 and 3, 5, 4. The last cross-section starts no quad.
      triangles.insert(triangles.end(), {q, q + 1, q + 2, q + 1, q + 3, q + 2});
    }
    // The ribbon's start at v = 1, its end at v = 0.
    const float v = 1 - static_cast<float>(i) / static_cast<float>(segments - 1);
    uv[2 * static_cast<std::size_t>(i)] = Vector2(0, v);
    uv[2 * static_cast<std::size_t>(i) + 1] = Vector2(1, v);
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetUVs(uv);
}

void SplineMesh::FollowPath() {
  const Spline* path = spline.get();
  const engine::Transform* self = transform();
  for (int i = 0; i < segments; ++i) {
    const Placement p =
        path->GetPlacement(static_cast<float>(i) / static_cast<float>(segments - 1));
    // Placements are world poses while mesh vertices are local to this object.
    const Vector3 c = self->InverseTransformPoint(p.pos);
    // The cross direction stays in world units: a scaled ribbon object keeps its width.
    const Vector3 n = (p.rot * Vector3::up) * width;
    vertices[2 * static_cast<std::size_t>(i)] = c - 0.5f * n;
    vertices[2 * static_cast<std::size_t>(i) + 1] = c + 0.5f * n;
  }
  mesh->SetVertices(vertices);
  // The bounds still describe the old shape after the vertices move, and culling relies on them.
  mesh->RecalculateBounds();
}

void SplineMesh::LateUpdate() {
  if (!spline) {
    if (!missingLogged_) {
      missingLogged_ = true;
      engine::Debug::LogError("SplineMesh on {0}: no path; the ribbon stays as it is",
                              gameObject()->name());
    }
  } else if (spline->hasToUpdate) {
    FollowPath();
  }
  if (engine::Material* m = mat.get()) {
    m->SetFloat(kFadeRange, fadeRange);
    m->SetFloat(kAVis, aVis * visibility);
    m->SetFloat(kBVis, bVis * visibility);
    m->SetMainTextureScale(Vector2(1, tiling));
  }
}

}  // namespace game
