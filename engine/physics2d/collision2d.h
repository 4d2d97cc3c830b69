#pragma once

#include "engine/math/vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// Where two 2D colliders touch.
struct ContactPoint2D {
  Vector2 point{};
  Vector2 normal{};  // from the other collider towards this one
};

// What OnCollisionEnter2D is told: collider is the other side, otherCollider this one.
// Valid during the call.
class Collision2D {
 public:
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector2 relativeVelocity{};
  ContactPoint2D contact{};
  int contactCount = 1;
  ContactPoint2D GetContact(int /*index*/) const { return contact; }
};

}  // namespace engine
