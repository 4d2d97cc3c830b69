#include "effects/paths/bezier_segment.h"

namespace game {

using engine::Vector2;

namespace {

// Zero for a zero vector, so a missing direction leaves the control point on its end.
// Exact down to the smallest lengths: path joints may sit a hair apart.
Vector2 Direction(Vector2 v) {
  const float mag = v.magnitude();
  return mag > 0 ? v / mag : Vector2();
}

}  // namespace

void BezierSegment::Create(Vector2 a_, Vector2 b_, Vector2 before, Vector2 after) {
  a = a_;
  b = b_;
  tangent_Weight = 0.375f * (b - a).magnitude();
  tan_A = a + Direction(b - before) * tangent_Weight;
  tan_B = b + Direction(a - after) * tangent_Weight;
  Calc_Length();
}

Vector2 BezierSegment::Get_BezierPoint(float t) const {
  const float u = 1 - t;
  return a * (u * u * u) + tan_A * (3 * u * u * t) + tan_B * (3 * u * t * t) + b * (t * t * t);
}

void BezierSegment::Calc_Length() {
  length = 0;
  Vector2 previous = a;
  for (int i = 1; i <= 4; ++i) {
    const Vector2 next = Get_BezierPoint(0.25f * static_cast<float>(i));
    length += (next - previous).magnitude();
    previous = next;
  }
}

}  // namespace game
