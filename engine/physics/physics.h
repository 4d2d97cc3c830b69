#pragma once

#include <span>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One hit of a 3D ray cast. The pointers are valid for the current call chain only.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0.0f;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject() const;
};

// The 3D queries and global settings. Casts see enabled colliders on active objects whose
// layer is in the mask, from the current transforms; a ray that starts inside a collider
// does not hit that collider. A bad ray (no direction, a non-finite origin) hits nothing
// and is logged.
class Physics {
 public:
  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
  // Whether casts hit trigger colliders unless a query says otherwise.
  static inline bool queriesHitTriggers = true;

  // The nearest hit; on equal distances the collider enabled first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Mathf::Infinity,
      int layerMask = LayerMask::kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills the caller's buffer with the nearest hits, nearest first, without allocating;
  // returns the number written.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                             float maxDistance = Mathf::Infinity,
                             int layerMask = LayerMask::kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
