#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

// One or more closed outlines in its object's plane (local points, either winding). For
// queries, outlines inside others are holes; the simulation takes each outline as solid,
// split into convex pieces when concave. The default is one unit square.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D();

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // An empty list for an index outside 0..pathCount()-1.
  const std::vector<Vector2>& GetPath(int index) const;
  // An index past the end adds outlines up to it; a negative one is refused with a log.
  void SetPath(int index, std::vector<Vector2> points);
  void SetPathCount(int count);
  // The first outline.
  const std::vector<Vector2>& points() const { return GetPath(0); }
  void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

 protected:
  bool TouchesCircle(const Vector2& center, float radius) const override;
  void WorldBounds(Vector2& min, Vector2& max) const override;
  bool BuildShapes(const Frame2D& body, std::vector<Shape2D>& out) const override;
  void ReadLocalShape(LocalShape& out) const override;

 private:
  std::vector<std::vector<Vector2>> paths_;
  std::uint64_t edits_ = 0;  // every change of the outlines
  // Reused by every shape build, so the per-step check allocates nothing.
  mutable std::vector<Vector2> local_;
  mutable std::vector<int> indices_;
  mutable std::vector<std::array<int, 3>> triangles_;
};

}  // namespace engine
