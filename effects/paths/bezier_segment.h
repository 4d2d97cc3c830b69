#pragma once

#include "engine/math/vector2.h"

namespace game {

// One cubic piece of a path in the screen plane, from `a` to `b`.
class BezierSegment {
 public:
  float tangent_Weight = 0;  // 0.375 x the chord |b - a|
  engine::Vector2 a{};
  engine::Vector2 b{};
  engine::Vector2 tan_A{};  // control point after `a`, an absolute position
  engine::Vector2 tan_B{};  // control point before `b`
  float length = 0;         // world units, four chords' approximation of the arc

  // `before` and `after` are the path's points on either side; they set the tangents, so
  // neighbouring segments meet smoothly.
  void Create(engine::Vector2 a_, engine::Vector2 b_, engine::Vector2 before,
              engine::Vector2 after);
  // t from 0 (at `a`) to 1 (at `b`); not proportional to distance.
  engine::Vector2 Get_BezierPoint(float t) const;
  void Calc_Length();
};

}  // namespace game
