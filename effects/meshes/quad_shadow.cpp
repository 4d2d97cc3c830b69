/*
 * Keeps a four-vertex mesh whose triangles stay fixed while Update moves the corners with the
 * hinge angle. BuildMesh makes the mesh and OnDisable gives it up, so the other methods must cope
 * with there being none.
 */
#include "effects/meshes/quad_shadow.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void QuadShadow::Awake() {
  meshFilter = GetComponent<engine::MeshFilter>();
  meshRenderer = GetComponent<engine::MeshRenderer>();
  if (!meshFilter || !meshRenderer) {
    engine::Debug::LogError("QuadShadow on {0}: no mesh filter or mesh renderer; no shadow",
                            gameObject()->name());
  }
  BuildMesh();
}

void QuadShadow::OnEnable() {
  // Does nothing when Awake has just built the mesh; it matters after a disable.
  if (!mesh) BuildMesh();
}

void QuadShadow::OnDisable() {
  // The filter must not keep drawing (or handing out) the mesh this component dropped.
  if (engine::MeshFilter* filter = meshFilter.get()) {
    // A mesh that other code has put in the filter meanwhile is left alone.
    if (filter->sharedMesh() == mesh) filter->SetSharedMesh(nullptr);
  }
  mesh.reset();
}

void QuadShadow::BuildMesh() {
  mesh = std::make_shared<engine::Mesh>("QuadShadow");
  mesh->MarkDynamic();
  // These are the last corners computed, or all zero before the first Update, when the quad has no
  // area.
  mesh->SetVertices(vertices);
  static constexpr int kTriangles[] = {0, 1, 3, 1, 2, 3};
  mesh->SetTriangles(kTriangles);
  if (engine::MeshFilter* filter = meshFilter.get()) filter->SetMesh(mesh);
}

void QuadShadow::Update() {
  if (const engine::Transform* hinge = angledThing.get()) {
    // A hinge at 0 degrees gives 90, at 90 gives 0 and at 180 gives -90; beyond 180 it stays at
    // -90.
    angle = Mathf::Lerp(90, -90, Mathf::InverseLerp(0, 180, hinge->localEulerAngles().y));
  }
  if (engine::MeshRenderer* renderer = meshRenderer.get()) {
    const bool show = !Mathf::Approximately(angle, 0);
    if (renderer->enabled() != show) renderer->SetEnabled(show);
  }
  if (!mesh) return;

  // At angle 90 with quadSize.x 2 the reach is (2, 0, 0), and at -90 it is (-2, 0, 0).
  const Vector3 s =
      (engine::Quaternion::AngleAxis(angle, Vector3::forward) * Vector3::down) * quadSize.x;
  const Vector3 top(0, quadSize.y * 0.5f, 0);
  const Vector3 bottom(0, -quadSize.y * 0.5f, 0);
  // The winding flips with the side so the quad keeps facing the camera.
  if (angle > 0) {
    vertices = {top, top + s, bottom + s, bottom};
  } else {
    vertices = {top + s, top, bottom, bottom + s};
  }
  mesh->SetVertices(vertices);
  mesh->RecalculateBounds();
}

}  // namespace game
