/*
 * Holds the points of a polyline and supplies the base renderer with a local box around them and a
 * default material. Every indexed access is checked against the current count, so the count must
 * be set before points are written one by one.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_state.h"

namespace engine {

LineRenderer::LineRenderer() {
  SetSharedMaterial(RenderState::Get().Builtin(RenderState::BuiltinMaterial::Line));
}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer on '{0}': position {1} is outside its {2} points",
                    gameObject()->name(), index, positionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer on '{0}': position {1} is outside its {2} points",
                    gameObject()->name(), index, positionCount());
    return Vector3();
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

bool LineRenderer::LocalBounds(Bounds& out) const {
  // With no points there is no box, and out is left untouched.
  if (positions_.empty()) return false;
  // World points are taken into local space so the base can place the box like any other.
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  auto local = [&](const Vector3& p) { return useWorldSpace ? toLocal.MultiplyPoint3x4(p) : p; };
  // Starts as a zero-size box on the first point; starting from a default box could pull in the
  // origin, which may be far from the line.
  out = Bounds(local(positions_[0]), Vector3());
  for (const Vector3& p : positions_) out.Encapsulate(local(p));
  // The points describe only the centre line, so the box grows by the wider end to take in the
  // drawn width.
  out.Expand(Mathf::Max(startWidth, endWidth));
  return true;
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
  return RenderState::Get().Builtin(RenderState::BuiltinMaterial::Line);
}

}  // namespace engine
