#pragma once

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where two colliders touch.
struct ContactPoint {
  Vector3 point{};
  Vector3 normal{};  // from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter is told about the other side of a contact. Valid during the call.
class Collision {
 public:
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity{};
  ContactPoint contact{};
  int contactCount = 1;
  ContactPoint GetContact(int /*index*/) const { return contact; }
};

}  // namespace engine
