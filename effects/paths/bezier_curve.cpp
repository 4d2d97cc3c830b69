#include "effects/paths/bezier_curve.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace game {

using engine::Vector2;

BezierCurve::BezierCurve() : segments(kPooledSegments) {}

void BezierCurve::Create(std::span<const Vector2> path) {
  const int n = static_cast<int>(path.size());
  totalLength = 0;
  used_ = n >= 2 ? n - 1 : 0;
  start_ = n >= 1 ? path[0] : Vector2();
  if (used_ == 0) return;
  if (used_ > static_cast<int>(segments.size())) segments.resize(static_cast<std::size_t>(used_));

  // The end points mirrored through their neighbours make the end tangents follow the
  // first and the last chord.
  const Vector2 beforeStart = path[0] + (path[0] - path[1]);
  const Vector2 afterEnd = path[n - 1] + (path[n - 1] - path[n - 2]);
  for (int k = 0; k < used_; ++k) {
    const Vector2 before = k == 0 ? beforeStart : path[k - 1];
    const Vector2 after = k == n - 2 ? afterEnd : path[k + 2];
    BezierSegment& segment = segments[static_cast<std::size_t>(k)];
    segment.Create(path[k], path[k + 1], before, after);
    totalLength += segment.length;
  }
}

Vector2 BezierCurve::Get_PointAt(float distance) const {
  float sum = 0;
  for (int k = 0; k < used_; ++k) {
    const BezierSegment& segment = segments[static_cast<std::size_t>(k)];
    // The same sums in the same order as totalLength, so every distance short of it is
    // taken; a zero-length segment never is.
    if (distance < sum + segment.length) {
      return segment.Get_BezierPoint((distance - sum) / segment.length);
    }
    sum += segment.length;
  }
  return Vector2();
}

Vector2 BezierCurve::Get_AnimPos(float t) const {
  // Wrapping by a zero length would give NaN.
  if (!(totalLength > 0)) return start_;
  return Get_PointAt(t - std::floor(t / totalLength) * totalLength);
}

std::vector<Vector2> BezierCurve::GetCurve(int division) const {
  const int count = engine::Mathf::RoundToInt(totalLength * static_cast<float>(division));
  std::vector<Vector2> result;
  result.reserve(static_cast<std::size_t>(count > 0 ? count + 1 : 1));
  for (int i = 0; i < count; ++i) {
    result.push_back(Get_AnimPos(totalLength / static_cast<float>(count) * static_cast<float>(i)));
  }
  result.push_back(Get_AnimPos(totalLength - 0.001f));
  return result;
}

}  // namespace game
