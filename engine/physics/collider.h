#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Rigidbody;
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
  // that is logged once with its object's name. Kept until the pose of the object (or of
  // an ancestor) or the collider's own values change.
  bool GetWorldShape(ColliderShape& out) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The collider's own values that BuildShape reads besides the transform, so that a kept
  // shape notices when the scene changes them.
  struct LocalShape {
    std::array<float, 6> values{};
    bool operator==(const LocalShape&) const = default;
  };
  virtual void BuildShape(ColliderShape& out) const = 0;
  virtual void ReadLocalShape(LocalShape& out) const = 0;

 private:
  friend class PhysicsWorld;
  // The kept world shape, null when the collider has no usable volume.
  const ColliderShape* WorldShape() const;
  const Bounds& worldAabb() const { return aabb_; }  // after a WorldShape that gave one

  bool registered_ = false;
  mutable bool reportedBad_ = false;
  mutable bool reportedEmpty_ = false;
  // Never copied: a copy derives its own.
  mutable bool kept_ = false;
  mutable bool keptUsable_ = false;
  mutable std::uint64_t keptAt_ = 0;  // Transform::poseClock() when it was derived
  mutable LocalShape keptFrom_;
  mutable ColliderShape shape_;
  mutable Bounds aabb_;
};

}  // namespace engine
