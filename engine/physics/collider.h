#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;
struct ColliderShape;
struct RaycastHit;

// Base of the 3D colliders: a volume on its object's layer that ray casts hit, that
// reports overlaps as trigger messages when isTrigger is set, and that stops a falling
// rigid body otherwise. Only enabled colliders on active objects take part.
class Collider : public Component {
 public:
  Collider() = default;
  // A copy takes part once it is enabled itself.
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger = false;

  // The rigid body on this object or its nearest ancestor; null when there is none.
  Rigidbody* attachedRigidbody() const;
  // World-space axis-aligned bounds.
  Bounds bounds() const;
  // The nearest point on or in this collider (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  // Casts against this collider alone; false while it is disabled or inactive.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // The collider's volume in world space. False when the transform or the size is not
  // finite, or when it has no volume at all: such a collider is left out of physics, and
  // that is logged once with its object's name.
  bool GetWorldShape(ColliderShape& out) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void BuildShape(ColliderShape& out) const = 0;

 private:
  friend class PhysicsWorld;
  bool registered_ = false;
  mutable bool reportedBad_ = false;
  mutable bool reportedEmpty_ = false;
};

}  // namespace engine
