#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace game {

// Angle and comparison helpers shared by the whole game. Angles in degrees.
class HorvikMath {
 public:
  // The z Euler angle of the rotation from one direction to the other, mapped into
  // [-180, 180) and negated: positive for a clockwise turn.
  static float GetZAngle(engine::Vector2 fromVector, engine::Vector2 toVector);
  static float GetZAngle(engine::Vector3 fromVector, engine::Vector3 toVector);
  static float GetXAngle(engine::Vector3 fromVector, engine::Vector3 toVector);
  // Both vectors projected on the ground plane first.
  static float GetYAngle(engine::Vector3 fromVector, engine::Vector3 toVector);
  static bool SameAs(float value, float otherFloat);
  static engine::Color A(engine::Color color, float alpha);
  // Pixels to millimetres at the screen's pixel density (dpi x 0.048 pixels a mm).
  static float PixelToMillimeter(float value);
};

// Vector and colour helpers, called like extensions of their first argument.
class Ext {
 public:
  static engine::Color SetA(engine::Color color, float value);
  // The angle brought into [0, 360) through a rotation of the up vector about z.
  static float SignedAngle(float angle);
  static engine::Vector3 X(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vector3 Y(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vector3 Z(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vector3 Z(engine::Vector2 v, float z) { return {v.x, v.y, z}; }
  static engine::Vector3 Abs(engine::Vector3 v);
  // sin(t·π − π/2): -1 at 0, 1 at 1. Not the usual 0-to-1 smooth step.
  static float SmoothStep(float t);
};

// Linear range mapping.
class HelperFunctions {
 public:
  // Not clamped; equal input bounds divide by zero.
  static float Map(float value, float inMin, float inMax, float outMin, float outMax);
  // Clamped to 0..1.
  static float Map01(float value, float inMin, float inMax);
};

}  // namespace game
