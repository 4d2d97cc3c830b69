/*
 * Fills in the Box2D definitions for hinge and distance joints and ties a joint's registration to
 * being enabled. Registering makes no Box2D joint yet: the world calls Create during a step, when
 * both bodies exist, and passes the anchors in world space.
 */
#include "engine/physics2d/joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {
b2Vec2 B2(const Vector2& v) { return {v.x, v.y}; }
}  // namespace

// The Box2D joint and its state stay with the original, so a copy gets a joint of its own after it
// is enabled.
Joint2D::Joint2D(const Joint2D& o)
    : Component(o),
      connectedBody(o.connectedBody),
      anchor(o.anchor),
      connectedAnchor(o.connectedAnchor),
      autoConfigureConnectedAnchor(o.autoConfigureConnectedAnchor),
      enableCollision(o.enableCollision) {}

Joint2D::~Joint2D() {
  if (registered_) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
  }
}

void Joint2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }

void Joint2D::OnDisable() {
  if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->Unregister(this);
}

b2Joint* HingeJoint2D::Create(b2Body* connected, b2Body* own, const Vector2& worldAnchor,
                              const Vector2& worldConnectedAnchor) {
  b2RevoluteJointDef def;
  def.bodyA = connected;
  def.bodyB = own;
  def.localAnchorA = connected->GetLocalPoint(B2(worldConnectedAnchor));
  def.localAnchorB = own->GetLocalPoint(B2(worldAnchor));
  // Takes the present relative angle as zero for the limits: with this body at 30 degrees and the
  // connected one at 10, the reference is 20 and the joint starts at 0.
  def.referenceAngle = own->GetAngle() - connected->GetAngle();
  def.enableLimit = useLimits;
  // Sorting the two keeps lower at or below upper, as Box2D requires; limits entered as 30 and -10
  // become -10 to 30.
  def.lowerAngle = std::min(lowerAngle, upperAngle) * Mathf::Deg2Rad;
  def.upperAngle = std::max(lowerAngle, upperAngle) * Mathf::Deg2Rad;
  def.collideConnected = enableCollision;
  return own->GetWorld()->CreateJoint(&def);
}

b2Joint* DistanceJoint2D::Create(b2Body* connected, b2Body* own, const Vector2& worldAnchor,
                                 const Vector2& worldConnectedAnchor) {
  // Overwrites the public field each time the joint is made, so a distance set by hand needs the
  // automatic setting off.
  if (autoConfigureDistance) distance = Vector2::Distance(worldAnchor, worldConnectedAnchor);
  const float length = Mathf::Max(distance, b2_linearSlop);
  b2DistanceJointDef def;
  def.bodyA = connected;
  def.bodyB = own;
  def.localAnchorA = connected->GetLocalPoint(B2(worldConnectedAnchor));
  def.localAnchorB = own->GetLocalPoint(B2(worldAnchor));
  def.length = length;
  // A rope may shorten to nothing, so its minimum is 0; otherwise equal limits hold the length
  // fixed.
  def.minLength = maxDistanceOnly ? 0.0f : length;
  def.maxLength = length;
  def.collideConnected = enableCollision;
  return own->GetWorld()->CreateJoint(&def);
}

}  // namespace engine
