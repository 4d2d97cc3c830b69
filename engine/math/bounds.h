/*
 * An axis-aligned box stored as centre and half size, with growing, overlap, distance and ray
 * queries. Corners are computed on demand by min() and max(), and changes given as corners go
 * through SetMinMax, which converts them back to centre and extents.
 */
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// Axis-aligned box. Boundaries count as inside for Contains and Intersects.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  // Takes the full size, not the extents.
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(const Vector3& s) { extents = s * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // The parameters hide the methods of the same name. Corners 1 and 5 on an axis give extents 2
  // and centre 3.
  void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // The existing box stays part of the result, so a box gathered from points should start at the
  // first of them.
  void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  void Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since both boxes are aligned to the same axes.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  // A negative amount shrinks the box. Taking 3 from a size of 2 leaves extents of -0.5, and
  // Contains then rejects every point.
  void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  bool Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }
  // The point itself when inside.
  Vector3 ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
            Mathf::Clamp(p.z, lo.z, hi.z)};
  }
  // Squared, so compare it with a squared radius; it avoids a square root.
  float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

  // distance is where the ray enters the box, 0 when the origin is already inside or on a miss.
  bool IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 loV = min(), hiV = max();
    const float lo[3] = {loV.x, loV.y, loV.z};
    const float hi[3] = {hiV.x, hiV.y, hiV.z};
    // The ray is inside the box while it is between both planes of all three axes, so the loop
    // intersects the three spans of t. A span from 2 to 4 and one from 3 to 6 leave 3 to 4.
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to these planes never crosses them; it misses if it starts outside them,
      // and otherwise the axis sets no limit. Dividing would give NaN for an origin lying on a
      // plane.
      if (dir[i] == 0.0f) {
        if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
        continue;
      }
      float t0 = (lo[i] - origin[i]) / dir[i];
      float t1 = (hi[i] - origin[i]) / dir[i];
      // A negative direction meets the upper plane first.
      if (t0 > t1) {
        const float t = t0;
        t0 = t1;
        t1 = t;
      }
      tNear = Mathf::Max(tNear, t0);
      tFar = Mathf::Min(tFar, t1);
    }
    // An empty overlap is a miss, and a negative tFar puts the whole box behind the origin.
    if (tNear > tFar || tFar < 0.0f) return false;
    // tNear is negative when the origin is inside. The result counts in lengths of ray.direction,
    // so it is a true distance only for a unit direction.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
  }

  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
  friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
