/*
 * Keeps outlines of local points and answers from them whether a circle touches, which world box
 * encloses them and which convex pieces the simulation gets. Each answer maps offset plus point
 * through ToWorld when asked, so no world position is stored here. The setters raise edits_, which
 * ReadLocalShape hands out as a cheap sign of change.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
  paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

// The shared empty list lets a bad index still return a valid reference. A reference to a real
// outline lasts only until the outlines are resized.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<Vector2> none;
  if (index < 0 || index >= pathCount()) return none;
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) {
    Debug::LogError("PolygonCollider2D on '{0}': path index {1} refused",
                    gameObject() ? gameObject()->name() : std::string("?"), index);
    return;
  }
  // Setting index 3 with one outline present leaves 1 and 2 empty, and BuildShapes then returns
  // false.
  if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  ++edits_;
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
  ++edits_;
}

bool PolygonCollider2D::TouchesCircle(const Vector2& c, float r) const {
  // Even-odd over every outline, so inner outlines are holes; then the edges' distance.
  bool inside = false;
  bool near = false;
  for (const auto& path : paths_) {
    const std::size_t n = path.size();
    if (n < 2) continue;
    Vector2 a = ToWorld(offset + path[n - 1]);
    for (std::size_t i = 0; i < n; ++i) {
      const Vector2 b = ToWorld(offset + path[i]);
      // A corner level with c counts for one side only, so a ray through it is not counted twice.
      // Level edges never enter, which keeps the division below from zero.
      if ((a.y > c.y) != (b.y > c.y)) {
        const float x = a.x + (c.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (c.x < x) inside = !inside;
      }
      if (!near && geometry2d::SegmentDistanceSqr(c, a, b) <= r * r) near = true;
      a = b;
    }
  }
  return inside || near;
}

void PolygonCollider2D::WorldBounds(Vector2& lo, Vector2& hi) const {
  bool first = true;
  // With no points the box is the offset's single point; otherwise the first point replaces it.
  lo = hi = ToWorld(offset);
  for (const auto& path : paths_) {
    for (const Vector2& p : path) {
      const Vector2 w = ToWorld(offset + p);
      lo = first ? w : Vector2::Min(lo, w);
      hi = first ? w : Vector2::Max(hi, w);
      first = false;
    }
  }
}

// Appends to out in the body's frame. False means some outline or triangle was left out, though
// the usable pieces are still added.
bool PolygonCollider2D::BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const {
  bool complete = true;
  for (const auto& path : paths_) {
    local_.clear();
    for (const Vector2& p : path) local_.push_back(body.ToLocal(ToWorld(offset + p)));
    const int n = static_cast<int>(local_.size());
    if (n < 3) {
      complete = false;
      continue;
    }
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    if (n <= Shape2D::kMaxCorners && geometry2d::IsConvex(local_.data(), n) &&
        geometry2d::SolidPolygon(local_.data(), n)) {
      s.count = n;
      for (int i = 0; i < n; ++i)
        s.corners[static_cast<std::size_t>(i)] = local_[static_cast<std::size_t>(i)];
      out.push_back(s);
      continue;
    }
    triangles_.clear();
    geometry2d::Triangulate(local_.data(), n, indices_, triangles_);
    if (triangles_.empty()) complete = false;
    for (const auto& tri : triangles_) {
      s.count = 3;
      for (int k = 0; k < 3; ++k)
        s.corners[static_cast<std::size_t>(k)] =
            local_[static_cast<std::size_t>(tri[static_cast<std::size_t>(k)])];
      if (geometry2d::SolidPolygon(s.corners.data(), 3))
        out.push_back(s);
      else
        complete = false;
    }
  }
  return complete;
}

void PolygonCollider2D::ReadLocalShape(LocalShape& out) const { out.edits = edits_; }

}  // namespace engine
