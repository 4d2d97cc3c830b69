/*
 * Geometry for world-space boxes, spheres and capsules: bounds, containment, nearest points, ray
 * entry and pairwise overlap. Box work is mostly done by moving points into the box's own axes,
 * and capsule work by reducing to the nearest point on a segment. Ray casts and overlap tests
 * first reject distant shapes with a cheap bounding volume, then run the exact test for the kind.
 * Ray directions must have unit length, since the formulas leave out that term.
 */
#include "engine/physics/collider_shape.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

namespace {

using Kind = ColliderShape::Kind;
// Below this a squared length or a direction component counts as zero, which guards the divisions
// that follow.
constexpr float kParallel = 1e-12f;

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  if (len2 <= kParallel) return a;
  // Projects p onto the line and clamps to the ends: from a = 0 to b = 4 on x, a point at x = 6
  // gives 24 / 16 = 1.5, clamped to 1, so b is nearest.
  const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
  return a + ab * t;
}

// Squared distance between segments p1-q1 and p2-q2.
float SegmentSegmentSqr(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                        const Vector3& q2) {
  // s and t run from 0 to 1 along the first and second segment; a and e are the squared lengths.
  // Segments shrunk to a point are handled apart because a or e would be a divisor.
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) return (p1 - p2).sqrMagnitude();
  if (a <= kParallel) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kParallel) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // Takes the nearest point between the infinite lines, clamped to the first segment. For
      // parallel lines denom vanishes and any s will do as a start, so 0 is used.
      s = denom > kParallel ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // When t leaves the second segment it is pinned to that end, and s must be solved again for
      // the pinned point, or the distance would come out too large.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 BoxLocal(const ColliderShape& box, const Vector3& p) {
  return Quaternion::Inverse(box.rotation) * (p - box.center);
}

Vector3 ClosestOnBox(const ColliderShape& box, const Vector3& p) {
  const Vector3 l = BoxLocal(box, p);
  const Vector3& h = box.halfExtents;
  // Clamping is only valid in the box's own axes, where its faces are axis-aligned. A point inside
  // is left unclamped, so its distance is zero apart from rounding.
  const Vector3 c(Mathf::Clamp(l.x, -h.x, h.x), Mathf::Clamp(l.y, -h.y, h.y),
                  Mathf::Clamp(l.z, -h.z, h.z));
  return box.center + box.rotation * c;
}

float BoxDistanceSqr(const ColliderShape& box, const Vector3& p) {
  return (ClosestOnBox(box, p) - p).sqrMagnitude();
}

bool SphereHit(const Vector3& origin, const Vector3& dir, const Vector3& c, float r, float& t) {
  const Vector3 m = origin - c;
  const float b = Vector3::Dot(m, dir);
  // Solves t*t + 2*b*t + cc = 0 for a unit dir. From 5 units in front of a sphere of radius 1, b =
  // -5, cc = 24 and disc = 1, so t = 4.
  const float cc = Vector3::Dot(m, m) - r * r;
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  // Only the nearer root is considered, so an origin inside the sphere or beyond it reports no
  // hit.
  return t >= 0.0f;
}

// Separating axis test: two boxes are apart if their projections on some axis leave a gap. The
// candidates are the three face axes of each box and the nine cross products of their edges.
bool BoxBox(const ColliderShape& s, const ColliderShape& t, float margin) {
  const Vector3 as[3] = {s.rotation * Vector3::right, s.rotation * Vector3::up,
                         s.rotation * Vector3::forward};
  const Vector3 bs[3] = {t.rotation * Vector3::right, t.rotation * Vector3::up,
                         t.rotation * Vector3::forward};
  const Vector3 d = t.center - s.center;
  auto separated = [&](Vector3 axis) {
    const float len = axis.magnitude();
    if (len < 1e-6f) return false;  // parallel edges: covered by the face axes
    // margin is a world distance and does not scale with the axis as the other terms do, so the
    // axis must have unit length.
    axis = axis / len;
    float ra = margin, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += std::fabs(Vector3::Dot(as[i], axis)) * Axis(s.halfExtents, i);
      rb += std::fabs(Vector3::Dot(bs[i], axis)) * Axis(t.halfExtents, i);
    }
    return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(as[i]) || separated(bs[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(Vector3::Cross(as[i], bs[j]))) return false;
    }
  }
  return true;
}

bool CapsuleBox(const ColliderShape& cap, const ColliderShape& box, float margin) {
  // The distance to a box along a segment is convex, so a ternary search finds its least.
  const float reach = cap.radius + margin;
  const float reach2 = reach * reach;
  float lo = 0.0f, hi = 1.0f;
  const Vector3 ab = cap.b - cap.a;
  for (int i = 0; i < 40; ++i) {
    // Each pass keeps two thirds of the range, so 40 passes narrow it to about 1e-7 of the
    // segment.
    const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (BoxDistanceSqr(box, cap.a + ab * m1) < BoxDistanceSqr(box, cap.a + ab * m2))
      hi = m2;
    else
      lo = m1;
  }
  // The ends are tested as well because the search only approaches 0 and 1.
  return BoxDistanceSqr(box, cap.a + ab * ((lo + hi) * 0.5f)) <= reach2 ||
         BoxDistanceSqr(box, cap.a) <= reach2 || BoxDistanceSqr(box, cap.b) <= reach2;
}

}  // namespace

Bounds ColliderShape::Aabb() const {
  switch (kind) {
    case Kind::Sphere:
      return Bounds(center, Vector3(radius, radius, radius) * 2.0f);
    case Kind::Capsule: {
      Bounds bounds;
      const Vector3 r(radius, radius, radius);
      // The box around both segment ends, grown by the radius, encloses the caps too.
      bounds.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
      return bounds;
    }
    case Kind::Box:
      break;
  }
  // Adding the absolute reach of each rotated half axis gives the tight box: half extents of 1
  // turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x. These are half sizes, while the
  // sphere case passes a full diameter.
  const Vector3 ex = Abs(rotation * Vector3(halfExtents.x, 0, 0)) +
                     Abs(rotation * Vector3(0, halfExtents.y, 0)) +
                     Abs(rotation * Vector3(0, 0, halfExtents.z));
  Bounds bounds;
  bounds.center = center;
  bounds.extents = ex;
  return bounds;
}

bool ColliderShape::IsFinite() const {
  // x - x is 0 for every finite x and NaN for infinities and NaN; one sum tests them all.
  auto z = [](float v) { return v - v; };
  // Fields the current kind does not use are summed too, so they must also stay finite. The test
  // relies on IEEE arithmetic and fails under compiler options that assume finite math.
  const float sum = z(center.x) + z(center.y) + z(center.z) + z(halfExtents.x) + z(halfExtents.y) +
                    z(halfExtents.z) + z(radius) + z(a.x) + z(a.y) + z(a.z) + z(b.x) + z(b.y) +
                    z(b.z) + z(rotation.x) + z(rotation.y) + z(rotation.z) + z(rotation.w);
  return sum == 0.0f;
}

bool ColliderShape::IsDegenerate() const {
  // A box with one or two zero sides is still usable as a flat plate or a line; only three zeros
  // count as empty.
  if (kind == Kind::Box)
    return halfExtents.x == 0.0f && halfExtents.y == 0.0f && halfExtents.z == 0.0f;
  return radius == 0.0f;
}

bool ColliderShape::Contains(const Vector3& p) const {
  switch (kind) {
    case Kind::Sphere:
      // The surface counts as inside, here and in the other kinds.
      return (p - center).sqrMagnitude() <= radius * radius;
    case Kind::Capsule:
      return (p - ClosestOnSegment(p, a, b)).sqrMagnitude() <= radius * radius;
    case Kind::Box: {
      const Vector3 l = BoxLocal(*this, p);
      return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y &&
             std::fabs(l.z) <= halfExtents.z;
    }
  }
  return false;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  switch (kind) {
    case Kind::Sphere: {
      const Vector3 d = p - center;
      if (d.sqrMagnitude() <= radius * radius) return p;
      return center + d.normalized() * radius;
    }
    case Kind::Capsule: {
      const Vector3 q = ClosestOnSegment(p, a, b);
      const Vector3 d = p - q;
      if (d.sqrMagnitude() <= radius * radius) return p;
      return q + d.normalized() * radius;
    }
    case Kind::Box:
      return ClosestOnBox(*this, p);
  }
  return p;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance,
                            Vector3& normal) const {
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  {
    // Cheap early out: most rays pass far from most shapes.
    const float reach = kind == Kind::Box      ? halfExtents.magnitude()
                        : kind == Kind::Sphere ? radius
                                               : radius + (b - a).magnitude() * 0.5f;
    // The capsule's bounding sphere is centred on its segment, as that is what the exact test
    // uses.
    const Vector3 mid = kind == Kind::Capsule ? (a + b) * 0.5f : center;
    const Vector3 m = o - mid;
    const float along = Vector3::Dot(m, d);
    const float c = Vector3::Dot(m, m) - reach * reach;
    // Misses if the origin is outside the bounding sphere and the ray points away or its line
    // passes by. With m = (-10,3,0), d = +x and reach 2, along is -10 and c is 105; 100 < 105, so
    // it misses.
    if (c > 0.0f && (along > 0.0f || along * along < c)) return false;
  }
  if (Contains(o)) return false;
  float best = Mathf::Infinity;
  switch (kind) {
    case Kind::Sphere: {
      float t;
      if (!SphereHit(o, d, center, radius, t)) return false;
      best = t;
      // Dividing by the radius makes the offset unit length; a zero radius falls back to facing
      // the ray.
      normal = radius > 0.0f ? (o + d * t - center) / radius : -d;
      break;
    }
    case Kind::Capsule: {
      float t;
      // A capsule is two end spheres plus the side of a cylinder, and the smallest t among them is
      // the entry. Normals are kept as raw offsets until the end.
      if (SphereHit(o, d, a, radius, t) && t < best) {
        best = t;
        normal = o + d * t - a;
      }
      if (SphereHit(o, d, b, radius, t) && t < best) {
        best = t;
        normal = o + d * t - b;
      }
      const Vector3 ab = b - a;
      const float ab2 = Vector3::Dot(ab, ab);
      if (ab2 > kParallel) {
        const Vector3 ao = o - a;
        // Removing the parts along the axis leaves a ray against a circle, which the quadratic
        // below solves.
        const Vector3 dp = d - ab * (Vector3::Dot(d, ab) / ab2);
        const Vector3 op = ao - ab * (Vector3::Dot(ao, ab) / ab2);
        const float qa = Vector3::Dot(dp, dp);
        const float qb = 2.0f * Vector3::Dot(dp, op);
        const float qc = Vector3::Dot(op, op) - radius * radius;
        const float disc = qb * qb - 4.0f * qa * qc;
        // qa near zero means the ray runs along the axis, where only the caps can be entered.
        if (qa > kParallel && disc >= 0.0f) {
          t = (-qb - std::sqrt(disc)) / (2.0f * qa);
          // Position of the hit along the segment; outside 0..1 the infinite cylinder was hit past
          // the ends, which is left to the caps.
          const float s = Vector3::Dot(ao + d * t, ab) / ab2;
          if (t >= 0.0f && s >= 0.0f && s <= 1.0f && t < best) {
            best = t;
            normal = o + d * t - (a + ab * s);
          }
        }
      }
      if (best == Mathf::Infinity) return false;
      normal = normal.normalized();
      break;
    }
    case Kind::Box: {
      // Slab test in the box's axes: the ray is inside the box while it is between all three pairs
      // of faces. From x = -5 along +x with half extent 1, t0 = 4 and t1 = 6, so it enters at 4
      // with normal -x.
      const Quaternion inv = Quaternion::Inverse(rotation);
      const Vector3 lo = inv * (o - center);
      const Vector3 ld = inv * d;
      float tNear = Mathf::NegativeInfinity, tFar = Mathf::Infinity;
      int axis = 0;
      float sign = 1.0f;
      for (int i = 0; i < 3; ++i) {
        const float oi = Axis(lo, i), di = Axis(ld, i), hi = Axis(halfExtents, i);
        if (std::fabs(di) < kParallel) {
          // Running parallel to a pair of faces, the ray either stays outside them for good or is
          // not limited by them.
          if (oi < -hi || oi > hi) return false;
          continue;
        }
        float t0 = (-hi - oi) / di, t1 = (hi - oi) / di;
        float s = -1.0f;  // entering through the -axis face
        // A negative direction meets the +axis face first.
        if (t0 > t1) {
          std::swap(t0, t1);
          s = 1.0f;
        }
        // The last slab entered decides both the distance and the face whose normal is returned.
        if (t0 > tNear) {
          tNear = t0;
          axis = i;
          sign = s;
        }
        tFar = Mathf::Min(tFar, t1);
      }
      // Entering one slab after leaving another means the ray passes by; negative values lie
      // behind the origin.
      if (tNear > tFar || tFar < 0.0f || tNear < 0.0f) return false;
      best = tNear;
      const Vector3 n(axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f);
      normal = rotation * n;
      break;
    }
  }
  // A hit at exactly maxDistance counts. normal may already have been overwritten when this
  // returns false, but distance has not.
  if (best > maxDistance) return false;
  distance = best;
  return true;
}

bool ShapesOverlap(const ColliderShape& s, const ColliderShape& t, float margin) {
  // Order the pair as sphere < capsule < box so each case is written once.
  auto rank = [](Kind k) { return k == Kind::Sphere ? 0 : (k == Kind::Capsule ? 1 : 2); };
  // Swapping is harmless because overlap is symmetric, and it happens at most once.
  if (rank(s.kind) > rank(t.kind)) return ShapesOverlap(t, s, margin);
  Bounds reach = t.Aabb();
  // The bounds must grow by margin, or pairs within the margin would be dropped before the exact
  // test.
  reach.extents += Vector3(margin, margin, margin);
  if (!s.Aabb().Intersects(reach)) return false;
  if (s.kind == Kind::Sphere) {
    const float reach = s.radius + margin;
    switch (t.kind) {
      case Kind::Sphere:
        // Radii 1 and 2 with margin 0.5 accept centres 3.4 apart: 11.56 <= 12.25.
        return (s.center - t.center).sqrMagnitude() <= (reach + t.radius) * (reach + t.radius);
      case Kind::Capsule: {
        const float r = reach + t.radius;
        return (s.center - ClosestOnSegment(s.center, t.a, t.b)).sqrMagnitude() <= r * r;
      }
      case Kind::Box:
        return BoxDistanceSqr(t, s.center) <= reach * reach;
    }
  }
  if (s.kind == Kind::Capsule) {
    if (t.kind == Kind::Capsule) {
      const float r = s.radius + t.radius + margin;
      return SegmentSegmentSqr(s.a, s.b, t.a, t.b) <= r * r;
    }
    // The ordering leaves only a box for t here, and box against box below.
    return CapsuleBox(s, t, margin);
  }
  return BoxBox(s, t, margin);
}

}  // namespace engine
