/*
 * Holds the body settings and passes them to a Box2D body while one exists. Without body_, setters
 * fill the fields and getters read those fields or the transform; with it, getters for pose,
 * velocity and sleep read the simulation. Pose setters write the transform only, and move targets,
 * mass and early forces are left in fields rather than applied here. Angles are degrees on this
 * side and radians in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

namespace {
b2Vec2 B2(const Vector2& v) { return {v.x, v.y}; }
Vector2 V2(const b2Vec2& v) { return {v.x, v.y}; }
b2BodyType B2Type(RigidbodyType2D t) {
  return t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
         : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
}
}  // namespace

// Velocities and sleep go through the getters, so copying a simulated body takes its present
// motion, not the last values set by code. The Box2D body, move targets and pending impulses are
// not taken from the source.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      type_(o.type_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      freezeRotation_(o.freezeRotation_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()),
      sleeping_(o.IsSleeping()) {}

Rigidbody2D::~Rigidbody2D() {
  if (registered_) {
    // Find instead of Get, so that teardown does not ask for a world when none was used.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
  }
}

// Callers return on false with their state unchanged, which keeps NaN and infinity out of the
// solver. The setters that take a single float drop such values without a log.
bool Rigidbody2D::Usable(const char* what, const Vector2& v) const {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  Debug::LogError("Rigidbody2D on '{0}': a non-finite {1} is ignored", gameObject()->name(), what);
  return false;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (body_) {
    body_->SetType(B2Type(type));
    // Box2D works the mass out again from the fixtures when the type changes, so mass_ has to be
    // marked for applying again.
    massDirty_ = true;
  }
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::position() const {
  if (body_) return V2(body_->GetPosition());
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(const Vector2& p) {
  if (!Usable("position", p)) return;
  Transform* t = transform();
  // The depth is kept, since the simulation knows only x and y.
  t->SetPosition(Vector3(p.x, p.y, t->position().z));
  // The next step sees the transform moved and takes the body along.
}

float Rigidbody2D::rotation() const {
  // Box2D does not wrap its angle, so a body that keeps spinning can read beyond 360.
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  return transform()->eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  Transform* t = transform();
  const Vector3 e = t->eulerAngles();
  t->SetRotation(Quaternion::Euler(e.x, e.y, degrees));
}

Vector2 Rigidbody2D::velocity() const { return body_ ? V2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(const Vector2& v) {
  if (!Usable("velocity", v)) return;
  // The field is written even with a body, but the simulation never updates it here; read
  // velocity() for the present value.
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(B2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  // 180 degrees per second reaches Box2D as about 3.14 radians per second.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float kilograms) {
  if (!std::isfinite(kilograms)) return;
  // Zero and negative masses become 0.0001, so the mass stays above zero. The body is not touched
  // here, only flagged.
  mass_ = Mathf::Max(kilograms, 1e-4f);
  massDirty_ = true;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float perSecond) {
  if (!std::isfinite(perSecond)) return;
  drag_ = Mathf::Max(perSecond, 0.0f);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float perSecond) {
  if (!std::isfinite(perSecond)) return;
  angularDrag_ = Mathf::Max(perSecond, 0.0f);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

// Only records the target. A second call before it is used replaces the first, and the separate
// flags let position and rotation be requested independently.
void Rigidbody2D::MovePosition(const Vector2& p) {
  if (!Usable("move target", p)) return;
  hasMoveTarget_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  hasRotationTarget_ = true;
  rotationTarget_ = degrees;
}

void Rigidbody2D::Sleep() {
  sleeping_ = true;
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  sleeping_ = false;
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ ? !body_->IsAwake() : sleeping_; }

// Bodies that are not dynamic ignore forces. Calls made before the body exists add up: a force of
// 50 adds 50 * 0.02 = 1 to the pending impulse, while Impulse mode adds the full 50.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!Usable("force", force) || type_ != RigidbodyType2D::Dynamic) return;
  if (!body_) {
    // Before the body exists a force acts as the impulse of one step.
    pendingImpulse_ += mode == ForceMode2D::Impulse ? force : force * 0.02f;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(B2(force), true);
  else
    body_->ApplyForceToCenter(B2(force), true);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& point, ForceMode2D mode) {
  if (!Usable("force", force) || !Usable("point", point) || type_ != RigidbodyType2D::Dynamic)
    return;
  if (!body_) {
    pendingImpulse_ += mode == ForceMode2D::Impulse ? force : force * 0.02f;
    return;
  }
  // Box2D takes the point in world coordinates and also turns the body when it lies off the centre
  // of mass: a force of (0, 10) applied one unit to the right gives a torque of 10. The last
  // argument wakes a sleeping body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(B2(force), B2(point), true);
  else
    body_->ApplyForce(B2(force), B2(point), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque) || type_ != RigidbodyType2D::Dynamic) return;
  if (!body_) {
    // The same one-step conversion as for forces: a torque of 50 is stored as an angular impulse
    // of 1.
    pendingAngularImpulse_ += mode == ForceMode2D::Impulse ? torque : torque * 0.02f;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }

void Rigidbody2D::OnDisable() {
  if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
}

}  // namespace engine
