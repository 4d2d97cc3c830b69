/*
 * Plane geometry behind 2D collider pieces: comparing two pieces, carrying points between a body's
 * frame and the world, and checking or cutting up outlines. Triangulate takes the winding from
 * SignedArea2 and works on a counter-clockwise list of indices, so callers may pass either
 * winding. SolidPolygon tests corner count, spacing and area but not convexity, which is left to
 * IsConvex. The functions keep no state between calls; the scratch list belongs to the caller.
 */
#include "engine/physics2d/shape2d.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * Mathf::Max(1.0f, std::fabs(a)); }
bool Near(const Vector2& a, const Vector2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// Corners are compared index by index, so the same polygon listed from another starting corner
// counts as different.
bool Shape2D::SameAs(const Shape2D& o) const {
  if (kind != o.kind || count != o.count) return false;
  if (kind == Kind::Circle) return Near(center, o.center) && Near(radius, o.radius);
  for (int i = 0; i < count; ++i) {
    if (!Near(corners[static_cast<std::size_t>(i)], o.corners[static_cast<std::size_t>(i)]))
      return false;
  }
  return true;
}

// Turns by the negative angle, which undoes ToWorld: with position (1, 0) and a quarter turn,
// world (1, 2) gives local (2, 0).
Vector2 Frame2D::ToLocal(const Vector2& w) const {
  const float c = std::cos(angle), s = std::sin(angle);
  const Vector2 d = w - position;
  return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

Vector2 Frame2D::ToWorld(const Vector2& l) const {
  const float c = std::cos(angle), s = std::sin(angle);
  return {position.x + c * l.x - s * l.y, position.y + s * l.x + c * l.y};
}

namespace geometry2d {

float SegmentDistanceSqr(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float len2 = Vector2::Dot(ab, ab);
  // Clamping keeps the nearest point between the ends; a zero-length segment uses a and avoids
  // dividing by zero.
  const float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
  return (a + ab * t - p).sqrMagnitude();
}

float SignedArea2(const Vector2* pts, int n) {
  float area = 0.0f;
  for (int i = 0; i < n; ++i) area += Cross(pts[i], pts[(i + 1) % n]);
  return area;
}

bool IsConvex(const Vector2* pts, int n) {
  if (n < 3) return false;
  float sign = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vector2 e0 = pts[(i + 1) % n] - pts[i];
    const Vector2 e1 = pts[(i + 2) % n] - pts[(i + 1) % n];
    const float c = Cross(e0, e1);
    // Straight corners carry no turn direction; if all are straight, sign stays 0 and the outline
    // is refused.
    if (c == 0.0f) continue;
    if (sign == 0.0f) sign = c;
    if ((c > 0.0f) != (sign > 0.0f)) return false;
  }
  return sign != 0.0f;
}

void Triangulate(const Vector2* pts, int n, std::vector<int>& idx,
                 std::vector<std::array<int, 3>>& out) {
  if (n < 3) return;
  idx.clear();
  const bool ccw = SignedArea2(pts, n) > 0.0f;
  for (int i = 0; i < n; ++i) idx.push_back(ccw ? i : n - 1 - i);
  auto inside = [&](const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // Points on an edge count as inside, so a corner touching the candidate ear blocks it.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
           Cross(a - c, p - c) >= 0.0f;
  };
  // Each pass removes one ear; a pass without an ear means the outline crosses itself.
  while (idx.size() > 3) {
    const int m = static_cast<int>(idx.size());
    bool clipped = false;
    for (int i = 0; i < m && !clipped; ++i) {
      const int ia = idx[static_cast<std::size_t>((i + m - 1) % m)];
      const int ib = idx[static_cast<std::size_t>(i)];
      const int ic = idx[static_cast<std::size_t>((i + 1) % m)];
      const Vector2 &a = pts[ia], &b = pts[ib], &c = pts[ic];
      if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (int j = 0; j < m && empty; ++j) {
        const int k = idx[static_cast<std::size_t>(j)];
        if (k == ia || k == ib || k == ic) continue;
        if (inside(pts[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
    }
    // Triangles already appended stay in out.
    if (!clipped) return;
  }
  out.push_back({idx[0], idx[1], idx[2]});
}

bool SolidPolygon(const Vector2* pts, int n) {
  if (n < 3 || n > Shape2D::kMaxCorners) return false;
  // The simulation merges corners closer than this and needs a real area.
  constexpr float kMinGap = 0.005f;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if ((pts[i] - pts[j]).sqrMagnitude() < kMinGap * kMinGap) return false;
    }
  }
  return std::fabs(SignedArea2(pts, n)) > 1e-5f;
}

}  // namespace geometry2d

}  // namespace engine
