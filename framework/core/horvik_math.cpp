/*
 * Computes angles between directions, linear range mappings and small vector or colour edits, all
 * as stateless static functions. The axis angles share one route: FromToRotation builds the turn,
 * its Euler angle for that axis is read, and Mapped folds and negates it. Colours and vectors come
 * in by value, so callers must use the returned copy.
 */
#include "framework/core/horvik_math.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/screen/screen.h"

namespace game {

using namespace engine;

namespace {
// Euler angle e in [0, 360) -> -(e - 360 when above 180).
float Mapped(float e) { return -(e > 180.0f ? e - 360.0f : e); }
}  // namespace

float HorvikMath::GetZAngle(Vector2 fromVector, Vector2 toVector) {
  return GetZAngle(Vector3(fromVector.x, fromVector.y, 0), Vector3(toVector.x, toVector.y, 0));
}

// From up to right is a quarter turn clockwise: z reads 270, folds to -90 and comes back as 90.
float HorvikMath::GetZAngle(Vector3 fromVector, Vector3 toVector) {
  return Mapped(Quaternion::FromToRotation(fromVector, toVector).eulerAngles().z);
}

float HorvikMath::GetXAngle(Vector3 fromVector, Vector3 toVector) {
  return Mapped(Quaternion::FromToRotation(fromVector, toVector).eulerAngles().x);
}

// Flattening drops any height difference, so only the heading counts.
float HorvikMath::GetYAngle(Vector3 fromVector, Vector3 toVector) {
  Vector3 from = Vector3::ProjectOnPlane(fromVector, Vector3::up);
  Vector3 to = Vector3::ProjectOnPlane(toVector, Vector3::up);
  return Mapped(Quaternion::FromToRotation(from, to).eulerAngles().y);
}

bool HorvikMath::SameAs(float value, float otherFloat) {
  return Mathf::Approximately(value, otherFloat);
}

Color HorvikMath::A(Color color, float alpha) {
  color.a = alpha;
  return color;
}

float HorvikMath::PixelToMillimeter(float value) { return value / (Screen::dpi() * 0.048f); }

Color Ext::SetA(Color color, float value) {
  color.a = value;
  return color;
}

// The result is never negative: -90 comes back as 270, and 450 as 90.
float Ext::SignedAngle(float angle) {
  Vector3 rotated = Quaternion::AngleAxis(angle, Vector3::forward) * Vector3::up;
  return Quaternion::FromToRotation(Vector3::up, rotated).eulerAngles().z;
}

Vector3 Ext::Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float Ext::SmoothStep(float t) { return std::sin(t * 3.1415927f - 1.5707964f); }

float HelperFunctions::Map(float value, float inMin, float inMax, float outMin, float outMax) {
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// Works for a reversed input range too: 2 in 10..0 gives -8 / -10 = 0.8.
float HelperFunctions::Map01(float value, float inMin, float inMax) {
  return Mathf::Clamp01((value - inMin) / (inMax - inMin));
}

}  // namespace game
