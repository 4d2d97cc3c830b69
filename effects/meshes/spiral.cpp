/*
 * Builds a ribbon with three vertices per point: inner edge, middle and outer edge. UpdateGeometry
 * sets positions and triangles; Update then writes colours and texture coordinates for as many
 * points as were last built, and turns the object. All per-point values derive from the fraction
 * along the ribbon.
 */
#include "effects/meshes/spiral.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace game {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// A 0..255 channel value truncated to a byte; out of range saturates, NaN is 0.
std::uint8_t ChannelByte(float value) {
  // The negated test also catches NaN, for which every comparison is false; the two guards keep
  // the cast within a byte's range.
  if (!(value > 0.0f)) return 0;
  if (value >= 255.0f) return 255;
  return static_cast<std::uint8_t>(value);
}

// k / (n - 1): 0 at the first point, 1 at the last.
float AlongRibbon(int k, int n) { return static_cast<float>(k) / static_cast<float>(n - 1); }

}  // namespace

// Only stores the values; the next Update puts them into the vertex colours.
void Spiral::SetAlphaFinish(float newAlpha, float newFinish) {
  alpha = newAlpha;
  finish = newFinish;
}

void Spiral::Awake() {
  vertices.reserve(kListCapacity);
  colors.reserve(kListCapacity);
  uvs.reserve(kListCapacity);
  triangles.reserve(kListCapacity);
  mF = GetComponent<engine::MeshFilter>();
  if (!mF) {
    engine::Debug::LogWarning("Spiral on {0}: no mesh filter; the spiral is not drawn",
                              gameObject()->name());
  }
  mesh = std::make_shared<engine::Mesh>("Spiral");
  mesh->MarkDynamic();
  if (engine::MeshFilter* filter = mF.get()) filter->SetMesh(mesh);
  UpdateGeometry();
}

void Spiral::UpdateGeometry() {
  // One point would make AlongRibbon divide by zero.
  if (pointsCount < 2) {
    engine::Debug::LogWarning("Spiral on {0}: {1} points; a ribbon needs 2", gameObject()->name(),
                              pointsCount);
    pointsCount = 2;
  }
  const int n = pointsCount;
  vertices.clear();
  for (int k = 0; k < n; ++k) {
    // With radius 4, width 1 and both powers 1, the midpoint has r 2 and w 0.5, so its vertices
    // lie 1.5, 2 and 2.5 from the axis.
    const float b = AlongRibbon(k, n);
    const float r = radius * Mathf::Pow(b, radPow);
    const float w = width * Mathf::Pow(b, widthPow);
    const Vector3 up = engine::Quaternion::AngleAxis(b * twist, Vector3::forward) * Vector3::up;
    const Vector3 c = Vector3::forward * (b * depth);
    vertices.push_back(c + up * (r - w));
    vertices.push_back(c + up * r);
    vertices.push_back(c + up * (r + w));
  }
  triangles.clear();
  for (int k = 0; k + 1 < n; ++k) {
    const int i = 3 * k;
    // Four triangles join each point to the next, two on either side of the middle line; the first
    // segment uses vertices 0 to 5.
    for (int index :
         {i, i + 3, i + 1, i + 3, i + 4, i + 1, i + 1, i + 4, i + 2, i + 4, i + 5, i + 2}) {
      triangles.push_back(index);
    }
  }
  if (!mesh) return;
  // Old triangles may point past fewer vertices: drop them before the vertices change.
  if (builtPoints_ != n) mesh->SetTriangles(std::span<const int>());
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  builtPoints_ = n;
}

void Spiral::Update() {
  if (liveUpdate) UpdateGeometry();
  const float dt = engine::Time::deltaTime();
  uvOffset += dt * uvSpeed;

  // Not pointsCount, which may have changed since the last build; the colour and texture lists
  // must match the mesh's vertex count.
  const int n = builtPoints_;
  colors.clear();
  uvs.clear();
  for (int k = 0; k < n; ++k) {
    const float b = AlongRibbon(k, n);
    // With finish 0.25, e is 0 up to b 0.75, 0.5 at 0.875 and 1 at the end.
    float e = Mathf::Clamp01((b - (1.0f - finish)) / finish);
    if (std::isnan(e)) e = 0;  // finish 0 at the last point
    const engine::Color32 color(ChannelByte(tex.Evaluate(b) * 255.0f), 255, 255,
                                ChannelByte(fade.Evaluate(e) * alpha * 255.0f));
    const float v = Mathf::Pow(b, uvPow) * uvSpread + uvOffset;
    colors.insert(colors.end(), {color, color, color});
    uvs.insert(uvs.end(), {Vector2(0, v), Vector2(0.5f, v), Vector2(1, v)});
  }
  if (mesh) {
    mesh->SetColors(colors);
    mesh->SetUVs(uvs);
  }

  angle += dt * turnSpeed;
  // The offset is added only here, so changing it shifts the ribbon without disturbing the
  // accumulated turn.
  transform()->SetLocalRotation(engine::Quaternion::AngleAxis(angle + offset, Vector3::forward));
}

}  // namespace game
