#pragma once

#include <array>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

// One convex piece of a 2D collider in its body's frame, as the simulation is given it:
// a circle, or a polygon of 3 to 8 corners.
struct Shape2D {
  static constexpr int kMaxCorners = 8;
  enum class Kind { Circle, Polygon } kind = Kind::Circle;
  Vector2 center{};
  float radius = 0.0f;
  int count = 0;
  std::array<Vector2, kMaxCorners> corners{};

  // Same geometry within a small tolerance (float noise of a re-derived frame).
  bool SameAs(const Shape2D& other) const;
};

// A rigid placement in the plane: where a body stands and how far it is turned.
struct Frame2D {
  Vector2 position{};
  float angle = 0.0f;  // radians, counter-clockwise
  Vector2 ToLocal(const Vector2& world) const;
  Vector2 ToWorld(const Vector2& local) const;
};

namespace geometry2d {

float SegmentDistanceSqr(const Vector2& p, const Vector2& a, const Vector2& b);
// Twice the signed area (positive counter-clockwise).
float SignedArea2(const Vector2* points, int count);
bool IsConvex(const Vector2* points, int count);
// Splits a simple polygon into triangles by ear clipping; appends index triples.
// Degenerate input yields fewer (or no) triangles, never a bad index.
void Triangulate(const Vector2* points, int count, std::vector<int>& scratch,
                 std::vector<std::array<int, 3>>& triangles);
// A convex piece that the simulation accepts: corners far enough apart and an area.
bool SolidPolygon(const Vector2* points, int count);

}  // namespace geometry2d

}  // namespace engine
