/*
 * Connects a collider to the physics world and answers queries against it alone. Enabling
 * registers it, and disabling or destruction removes it. The queries get their volume from
 * WorldShape, which rebuilds the shape through the subclass only when the pose or the local values
 * have changed.
 */
#include "engine/physics/collider.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Registration, report flags and the kept shape start fresh, so destroying the copy cannot
// unregister on the original's behalf.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Collider::~Collider() {
  // Normally OnDisable has unregistered it; this covers objects freed without callbacks.
  if (registered_) {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Unregister(this);
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

Bounds Collider::bounds() const {
  ColliderShape s;
  // Without a usable volume the result is a default Bounds.
  if (!GetWorldShape(s)) return Bounds();
  return s.Aabb();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  ColliderShape s;
  if (!GetWorldShape(s)) return position;
  return s.ClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!isActiveAndEnabled()) return false;
  ColliderShape s;
  if (!GetWorldShape(s)) return false;
  float distance;
  Vector3 normal;
  if (!s.Raycast(ray, maxDistance, distance, normal)) return false;
  // hit is written only after a confirmed hit; a miss leaves the caller's value alone.
  hit = RaycastHit{};
  hit.collider = const_cast<Collider*>(this);
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  hit.distance = distance;
  hit.transform = transform();
  hit.rigidbody = attachedRigidbody();
  return true;
}

bool Collider::GetWorldShape(ColliderShape& out) const {
  const ColliderShape* s = WorldShape();
  if (!s) return false;
  // Copied out because a later rebuild overwrites the kept shape in place.
  out = *s;
  return true;
}

const ColliderShape* Collider::WorldShape() const {
  LocalShape local;
  ReadLocalShape(local);
  const std::uint64_t now = Transform::poseClock();
  // The clock comparison is the cheap path; the pose is examined only if the clock has moved. NaN
  // among the local values never compares equal, so such a collider is rebuilt on each call.
  if (kept_ && local == keptFrom_ && (keptAt_ == now || !transform()->PoseChangedSince(keptAt_))) {
    keptAt_ = now;  // still current: the next query before any write skips the chain
    return keptUsable_ ? &shape_ : nullptr;
  }
  kept_ = true;
  keptAt_ = now;
  keptFrom_ = local;
  // Stays false through both early returns, so a rejected shape is remembered as well and later
  // calls return null without rebuilding.
  keptUsable_ = false;
  BuildShape(shape_);
  if (!shape_.IsFinite()) {
    if (!reportedBad_) {
      reportedBad_ = true;
      Debug::LogError(
          "{0} on '{1}' has a non-finite position, rotation or size; it is left out "
          "of physics",
          TypeName(), gameObject()->name());
    }
    return nullptr;
  }
  // Clearing the flag lets a collider that recovers and breaks again be reported again.
  reportedBad_ = false;
  if (shape_.IsDegenerate()) {
    if (!reportedEmpty_) {
      reportedEmpty_ = true;
      Debug::LogWarning("{0} on '{1}' has zero size; it is left out of physics", TypeName(),
                        gameObject()->name());
    }
    return nullptr;
  }
  reportedEmpty_ = false;
  keptUsable_ = true;
  aabb_ = shape_.Aabb();
  return &shape_;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() {
  // Find may return null, in which case there is nothing to unregister from.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Unregister(this);
}

}  // namespace engine
