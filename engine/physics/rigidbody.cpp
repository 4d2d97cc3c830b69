/*
 * Sorts pushes and twists by when they act: continuous ones gather in the pending accelerations
 * until the physics world uses them in a step, instant ones change the velocities on the spot.
 * Enabling registers the body with the world, and disabling or destroying it takes it out.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// Pending accelerations and the registration flag stay behind, so a copy starts with no forces
// queued and registers when it is enabled itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic) {}

Rigidbody::~Rigidbody() {
  if (registered_) {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Unregister(this);
  }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Finite(force)) {
    Debug::LogError("Rigidbody on '{0}': a non-finite force is ignored", gameObject()->name());
    return;
  }
  // The floor keeps a zero mass from dividing by zero and a negative one from reversing the force.
  // A force of 10 on mass 2 queues an acceleration of 5.
  const float m = Mathf::Max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force / m;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Finite(torque)) {
    Debug::LogError("Rigidbody on '{0}': a non-finite torque is ignored", gameObject()->name());
    return;
  }
  // Mass stands in for inertia here, so an impulse of 6 on mass 3 adds 2 radians per second
  // whatever the shape.
  const float m = Mathf::Max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force:
      pendingAngularAcceleration_ += torque / m;
      break;
    case ForceMode::Acceleration:
      pendingAngularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      angularVelocity += torque / m;
      break;
    case ForceMode::VelocityChange:
      angularVelocity += torque;
      break;
  }
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Unregister(this);
}

}  // namespace engine
