/*
 * Tests and builds a circle from its world centre and scaled radius, both worked out afresh from
 * the transform on each call.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <cmath>

namespace engine {

float CircleCollider2D::WorldRadius() const { return std::fabs(radius) * RadiusScale(); }

bool CircleCollider2D::TouchesCircle(const Vector2& c, float r) const {
  // Two circles touch when their centres are no further apart than the sum of their radii;
  // comparing squares avoids a square root.
  const float reach = WorldRadius() + r;
  return (ToWorld(offset) - c).sqrMagnitude() <= reach * reach;
}

void CircleCollider2D::WorldBounds(Vector2& lo, Vector2& hi) const {
  const Vector2 c = ToWorld(offset);
  const float r = WorldRadius();
  lo = c - Vector2(r, r);
  hi = c + Vector2(r, r);
}

bool CircleCollider2D::BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const {
  const float r = WorldRadius();
  // The negated test turns away a NaN radius as well as zero, before anything is appended.
  if (!(r > 0.0f)) return false;
  Shape2D s;
  s.kind = Shape2D::Kind::Circle;
  s.center = body.ToLocal(ToWorld(offset));
  s.radius = r;
  out.push_back(s);
  return true;
}

void CircleCollider2D::ReadLocalShape(LocalShape& out) const { out.values = {radius, 0.0f}; }

}  // namespace engine
