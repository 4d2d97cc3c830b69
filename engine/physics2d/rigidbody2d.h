#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body of the 2D simulation for its object and the 2D colliders below it. Dynamic
// bodies fall and collide and write their pose back to the transform after each fixed
// step; kinematic bodies move by their velocity or MovePosition only; static ones stay.
// A pose written to the transform by code is taken over at the next step. Positions are
// the transform's x and y; rotations are degrees about z.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  bool HasEnabledSwitch() const override { return false; }

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic);

  Vector2 position() const;
  void SetPosition(const Vector2& position);
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  Vector2 velocity() const;  // world units per second
  void SetVelocity(const Vector2& velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  float mass() const { return mass_; }
  void SetMass(float kilograms);  // kept above 1e-4
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // Moves a kinematic body there over the next fixed step (a dynamic one is placed).
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint,
                          ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  bool Usable(const char* what, const Vector2& v) const;
  void ApplyMass();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  // Kept while there is no simulation body (before the first step, while inactive).
  Vector2 velocity_{};
  float angularVelocity_ = 0.0f;
  bool sleeping_ = false;
  Vector2 pendingImpulse_{};
  float pendingAngularImpulse_ = 0.0f;  // applied when the body is made

  bool hasMoveTarget_ = false;
  Vector2 moveTarget_{};
  bool hasRotationTarget_ = false;
  float rotationTarget_ = 0.0f;

  b2Body* body_ = nullptr;
  bool massDirty_ = true;  // fixtures or mass changed since the mass was last applied
  bool registered_ = false;
  bool reportedBad_ = false;
  // The pose last written to (or read from) the transform; a different one means code
  // moved the object.
  Vector2 syncedPosition_{};
  float syncedAngle_ = 0.0f;
};

}  // namespace engine
