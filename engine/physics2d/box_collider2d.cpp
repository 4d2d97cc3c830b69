/*
 * Works out the box's four world corners from the current transform and bases everything else on
 * them: the circle test, the bounds and the polygon for the simulation. Since the corners pass
 * through the transform one by one, rotation and scale need no separate handling.
 */
#include "engine/physics2d/box_collider2d.h"

#include <cmath>

#include "engine/physics2d/shape2d.h"

namespace engine {

// The corners go round the outline in order, so neighbours in the array share an edge; the edge
// loops and the polygon depend on that.
void BoxCollider2D::Corners(Vector2 (&w)[4]) const {
  const Vector2 h(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  w[0] = ToWorld(offset + Vector2(-h.x, -h.y));
  w[1] = ToWorld(offset + Vector2(h.x, -h.y));
  w[2] = ToWorld(offset + Vector2(h.x, h.y));
  w[3] = ToWorld(offset + Vector2(-h.x, h.y));
}

bool BoxCollider2D::TouchesCircle(const Vector2& c, float r) const {
  Vector2 w[4];
  Corners(w);
  // Inside when on the same side of all four edges (either winding, after a mirror).
  float sign = 0.0f;
  bool inside = true;
  for (int i = 0; i < 4 && inside; ++i) {
    const Vector2 e = w[(i + 1) % 4] - w[i];
    // The sign tells which side of the edge the point is on. For a unit box at the origin, (0.2,
    // 0) gives 0.5, 0.3, 0.5 and 0.7, while (2, 0) gives -1.5 at the second edge and is outside.
    const float cross = e.x * (c.y - w[i].y) - e.y * (c.x - w[i].x);
    if (cross == 0.0f) continue;
    if (sign == 0.0f) sign = cross;
    if ((cross > 0.0f) != (sign > 0.0f)) inside = false;
  }
  if (inside) return true;
  for (int i = 0; i < 4; ++i) {
    if (geometry2d::SegmentDistanceSqr(c, w[i], w[(i + 1) % 4]) <= r * r) return true;
  }
  return false;
}

void BoxCollider2D::WorldBounds(Vector2& lo, Vector2& hi) const {
  Vector2 w[4];
  Corners(w);
  lo = hi = w[0];
  for (const Vector2& p : w) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
}

bool BoxCollider2D::BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const {
  Vector2 w[4];
  Corners(w);
  Shape2D s;
  s.kind = Shape2D::Kind::Polygon;
  s.count = 4;
  for (int i = 0; i < 4; ++i) s.corners[static_cast<std::size_t>(i)] = body.ToLocal(w[i]);
  if (!geometry2d::SolidPolygon(s.corners.data(), 4)) return false;
  out.push_back(s);
  return true;
}

void BoxCollider2D::ReadLocalShape(LocalShape& out) const { out.values = {size.x, size.y}; }

}  // namespace engine
