/*
 * Holds what the 2D collider shapes share: registration with the 2D world, conversion to world
 * space and the checks in front of each query. The public queries first make sure that the pose is
 * finite and then call the shape's own outline test, so the shapes can assume finite transforms
 * there.
 */
#include "engine/physics2d/collider2d.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

// Registration, fixtures and the record of what they were built from are not copied; they belong
// to the original's place in the world.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      offset(other.offset),
      friction(other.friction),
      bounciness(other.bounciness) {}

Collider2D::~Collider2D() {
  // Normally OnDisable has unregistered it; this covers objects freed without callbacks.
  if (registered_) {
    // Find gives null once the engine is gone, so a late destructor does nothing instead of asking
    // for a new world.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

Vector2 Collider2D::ToWorld(const Vector2& local) const {
  // The point is turned in 3D and then loses its z, so an object tilted about x or y gets a
  // flattened outline.
  const Vector3 w = transform()->TransformPoint(Vector3(local.x, local.y, 0.0f));
  return {w.x, w.y};
}

float Collider2D::RadiusScale() const {
  const Vector3 s = transform()->lossyScale();
  return Mathf::Max(std::fabs(s.x), std::fabs(s.y));
}

bool Collider2D::TransformIsFinite() const {
  const Transform* t = transform();
  const Vector3 p = t->position();
  const Vector3 s = t->lossyScale();
  const Quaternion q = t->rotation();
  // The z scale is left unchecked because the plane's points have a local z of zero.
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(s.x) &&
         std::isfinite(s.y) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
         std::isfinite(q.w) && std::isfinite(offset.x) && std::isfinite(offset.y);
}

bool Collider2D::PoseIsUsable() const {
  if (TransformIsFinite()) return true;
  // The flag is mutable so that const queries can set it. SyncColliders clears it when the shape
  // builds completely again, and a later failure is then logged anew.
  if (!reportedBad_) {
    reportedBad_ = true;
    Debug::LogError("{0} on '{1}' has a non-finite pose or size; it is left out of physics",
                    TypeName(), gameObject()->name());
  }
  return false;
}

Bounds Collider2D::bounds() const {
  if (!PoseIsUsable()) return Bounds();
  Vector2 lo, hi;
  WorldBounds(lo, hi);
  Bounds b;
  b.SetMinMax(Vector3(lo.x, lo.y, transform()->position().z),
              Vector3(hi.x, hi.y, transform()->position().z));
  return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const { return OverlapCircle(point, 0.0f); }

bool Collider2D::OverlapCircle(const Vector2& center, float radius) const {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) return false;
  if (!PoseIsUsable()) return false;
  // A negative radius counts as its absolute value, so the shapes receive a radius of zero or
  // more.
  return TouchesCircle(center, std::fabs(radius));
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
}

}  // namespace engine
