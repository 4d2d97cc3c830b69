#pragma once

#include <span>
#include <vector>

#include "effects/paths/bezier_segment.h"
#include "engine/math/vector2.h"

namespace game {

// A smooth chain of cubic segments through a row of points, read by distance along it.
// The segment pool is made once; a rebuild rewrites it in place and allocates nothing
// unless a path needs more segments than the pool holds, which grows it.
class BezierCurve {
 public:
  static constexpr int kPooledSegments = 100;

  BezierCurve();

  float totalLength = 0;  // world units, sum of the used segments' lengths
  // Only the first usedSegments() are the current path; the rest keep stale values.
  std::vector<BezierSegment> segments;

  // A path of fewer than 2 points gives no segments and a length of 0.
  void Create(std::span<const engine::Vector2> path);
  // t is a distance wrapped into [0, totalLength). A path of no length gives its first
  // point.
  engine::Vector2 Get_AnimPos(float t) const;
  // Zero for a distance that no segment takes (at or past totalLength); a negative one
  // runs on before the start along the first segment.
  engine::Vector2 Get_PointAt(float distance) const;
  // Points about 1 / division world units apart, ending just short of the end. Allocates.
  std::vector<engine::Vector2> GetCurve(int division) const;

  int usedSegments() const { return used_; }

 private:
  int used_ = 0;
  engine::Vector2 start_{};  // the path's first point
};

}  // namespace game
