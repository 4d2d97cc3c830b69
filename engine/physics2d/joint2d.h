#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

class b2Joint;
class b2Body;

namespace engine {

class Rigidbody2D;

// Base of the 2D joints: ties the Rigidbody2D on its object to the connected body, or to
// a fixed point of the world when there is none. A joint whose connected body is
// destroyed comes apart (logged once with the object's name); so does one without a
// Rigidbody2D of its own.
class Joint2D : public Component {
 public:
  Joint2D() = default;
  Joint2D(const Joint2D& other);
  ~Joint2D() override;

  Ref<Rigidbody2D> connectedBody;
  Vector2 anchor{};           // local to this object
  Vector2 connectedAnchor{};  // local to the connected body's object, or world without one
  // Places connectedAnchor on the anchor when the joint is made. On by default for
  // hinges, off for distance joints (whose connected anchor is then the body's origin).
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;  // whether the two bodies collide with each other

  bool isConnected() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class PhysicsWorld2D;
  // Makes the joint between the two bodies (bodyA is the connected one or the world's).
  virtual b2Joint* Create(b2Body* connected, b2Body* own, const Vector2& worldAnchor,
                          const Vector2& worldConnectedAnchor) = 0;

 private:
  b2Joint* joint_ = nullptr;
  Ref<Rigidbody2D> builtWith_;
  bool broken_ = false;  // its connected body was destroyed; stays apart until reassigned
  bool registered_ = false;
  bool reported_ = false;
};

// A pin: the two bodies share the anchor point and turn freely about it (within limits
// when useLimits).
class HingeJoint2D final : public Joint2D {
 public:
  bool useLimits = false;
  float lowerAngle = 0.0f;  // degrees, this body relative to the connected one
  float upperAngle = 0.0f;

 protected:
  b2Joint* Create(b2Body* connected, b2Body* own, const Vector2& worldAnchor,
                  const Vector2& worldConnectedAnchor) override;
};

// Keeps the two anchors at a distance: exactly, or at most when maxDistanceOnly (a rope).
class DistanceJoint2D final : public Joint2D {
 public:
  DistanceJoint2D() { autoConfigureConnectedAnchor = false; }

  // Takes the anchors' distance when the joint is made.
  bool autoConfigureDistance = true;
  float distance = 1.0f;  // world units
  bool maxDistanceOnly = false;

 protected:
  b2Joint* Create(b2Body* connected, b2Body* own, const Vector2& worldAnchor,
                  const Vector2& worldConnectedAnchor) override;
};

}  // namespace engine
