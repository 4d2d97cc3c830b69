#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

enum class ForceMode {
  Force,           // mass-weighted, applied over the next fixed step
  Acceleration,    // independent of mass, over the next fixed step
  Impulse,         // mass-weighted, at once
  VelocityChange,  // independent of mass, at once
};

// A simple dynamic body for its object and the colliders below it: gravity, velocity,
// spin, drag and forces, integrated each fixed step. Its first contact with a static
// collider (one without a body, or on a kinematic body) sends OnCollisionEnter and stops
// it there. Kinematic bodies are moved by code only.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  bool HasEnabledSwitch() const override { return false; }

  Vector3 velocity{};         // world units per second
  Vector3 angularVelocity{};  // world axes, radians per second
  float mass = 1.0f;          // kilograms; values below 1e-7 count as 1e-7
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // The body turns as if its inertia were its mass about every axis.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Vector3 pendingAcceleration_{};         // from forces, used up by the next step
  Vector3 pendingAngularAcceleration_{};  // radians per second squared
  bool registered_ = false;
  bool reportedBad_ = false;
};

}  // namespace engine
