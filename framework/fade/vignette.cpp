/*
 * Draws a coloured gradient around the view with a mesh of three rings, each moved by its own
 * bone. CreateVignette builds the mesh with the rings lying on top of each other in the unit
 * circle; UpdateVignette then spreads them every frame by scaling the bones, so no vertex is
 * rewritten. Sizes from SetSettings and the colour from SetColor are kept and read by the next
 * update.
 */
#include "framework/fade/vignette.h"

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/fade/effect_cam.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette_anim.h"
#include "interface/ui_item_display.h"

namespace game {

void Vignette::SetSettings(Settings settings) {
  Vignette* v = Inst();
  if (!v) return;
  v->centerSize = settings.centerSize;
  v->edgeSize = settings.edgeSize;
}

// Index of a vertex in the flat array, with the point wrapped round the ring: point kRingSize
// gives point 0 again, and -1 in ring 1 gives 2 x kRingSize - 1.
int Vignette::WrapRing(int point, int ring) {
  int p = point % kRingSize;
  if (p < 0) p += kRingSize;
  return p + ring * kRingSize;
}

void Vignette::SetColor(Color color) {
  gradientColor = color;
  if (SkinnedMeshRenderer* r = Renderer()) {
    if (std::shared_ptr<Material> m = r->sharedMaterial()) m->SetColor(GradientColor, color);
  }
}

void Vignette::SetMulti(bool multiplyMode) {
  if (multiplyMode == multiply) return;
  // The new material gets its colour at the next UpdateVignette.
  if (SkinnedMeshRenderer* r = Renderer()) r->SetSharedMaterial(multiplyMode ? multi : add);
  multiply = multiplyMode;
}

Camera* Vignette::Cam() const {
  EffectCam* ec = effectCam.get();
  return ec ? ec->cam.get() : nullptr;
}

SkinnedMeshRenderer* Vignette::Renderer() {
  if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
  return skinnedMeshRenderer.get();
}

void Vignette::CreateVignette() {
  Camera* cam = Cam();
  if (!cam) return;
  SkinnedMeshRenderer* smr = GetComponent<SkinnedMeshRenderer>();
  if (!smr) {
    Debug::LogWarning("Vignette '{0}': no skinned mesh renderer; no vignette is built", name());
    return;
  }
  skinnedMeshRenderer = smr;

  constexpr int kRings = 3;
  constexpr int kVertices = kRingSize * kRings;
  std::vector<Vector3> vertices(kVertices);
  std::vector<Vector2> uv(kVertices);
  std::vector<BoneWeight> weights(kVertices);
  for (int ring = 0; ring < kRings; ++ring) {
    for (int p = 0; p < kRingSize; ++p) {
      int i = p + ring * kRingSize;
      // Steps of 9 degrees close the circle after 40 points.
      vertices[i] =
          Quaternion::AngleAxis(static_cast<float>(p) * 9.0f, Vector3::forward) * Vector3::up;
      // The gradient runs from the inner to the edge ring; beyond the edge it is flat.
      uv[i] = ring == 0 ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 0.0f);
      // Full weight on one bone makes the whole ring follow radii[ring].
      weights[i].boneIndex0 = ring;
      weights[i].weight0 = 1.0f;
    }
  }
  std::vector<int> triangles;
  // Two bands of two triangles each make 12 indices a point.
  triangles.reserve(kRingSize * 12);
  for (int p = 0; p < kRingSize; ++p) {
    // At the last point q equals kRingSize, which WrapRing turns into 0 to close the ring.
    int q = p + 1;
    for (int ring = 0; ring < kRings - 1; ++ring) {
      int p0 = WrapRing(p, ring), q0 = WrapRing(q, ring);
      int p1 = WrapRing(p, ring + 1), q1 = WrapRing(q, ring + 1);
      triangles.insert(triangles.end(), {p0, q0, q1, p0, q1, p1});
    }
  }

  auto mesh = std::make_shared<Mesh>("VignetteMesh");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetUVs(uv);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  mesh->SetBoneWeights(weights);
  // A bind pose takes a vertex from this object's space into that of the bone as placed now, so it
  // must be computed before UpdateVignette moves the bones. A missing bone keeps identity.
  std::vector<Matrix4x4> bindposes(kRings, Matrix4x4::identity);
  Matrix4x4 own = transform()->localToWorldMatrix();
  for (int ring = 0; ring < kRings; ++ring) {
    if (Transform* bone = radii[ring].get()) bindposes[ring] = bone->worldToLocalMatrix() * own;
  }
  mesh->SetBindposes(bindposes);

  if (MeshFilter* mf = GetComponent<MeshFilter>()) mf->SetSharedMesh(mesh);
  smr->sharedMesh = mesh;
  smr->bones.assign(radii.begin(), radii.end());
  // Just in front of the effect camera's near plane.
  transform()->SetLocalPosition(Vector3::forward * (cam->nearClipPlane() + 0.01f));
  UpdateVignette();
}

void Vignette::UpdateVignette() {
  EffectCam* ec = effectCam.get();
  Transform* inner = radii[0].get();
  Transform* edge = radii[1].get();
  Transform* outer = radii[2].get();
  if (!ec || !inner || !edge || !outer) {
    saidIncomplete_.Warn("Vignette '{0}': effect camera or ring bones missing; not updated",
                         name());
    return;
  }
  Vector3 s = ec->Scale();
  float flicker = anim ? anim->Flicker() : 1.0f;
  float fade = Fade::VignetteFactor();
  inner->SetLocalPosition(ec->GetPosition(center, 0.0f));
  // At visibility 1 the fade factor is 0.35 here, while the edge ring shrinks only to 0.1 x 0.35 +
  // 0.9 = 0.935.
  inner->SetLocalScale(s * (centerSize * flicker * fade * UIItemDisplay::VignetteFactor()));
  // The edge ring follows the fade a tenth as much as the inner ring.
  edge->SetLocalScale(s * (edgeSize * flicker * (0.1f * fade + 0.9f)));
  // Takes neither flicker nor fade, so the outer rim stays still while the edge ring moves.
  outer->SetLocalScale(s * (edgeSize * 2.0f));
  if (SkinnedMeshRenderer* r = Renderer()) {
    if (std::shared_ptr<Material> m = r->sharedMaterial())
      m->SetColor(GradientColor, gradientColor);
  }
}

void Vignette::Start() {
  SkinnedMeshRenderer* r = Renderer();
  // A mesh already assigned to the renderer is kept as it is.
  if (r && !r->sharedMesh) CreateVignette();
}

// Runs late so that changes made in this frame's Update calls are already counted.
void Vignette::LateUpdate() { UpdateVignette(); }

}  // namespace game
