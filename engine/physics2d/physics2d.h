#pragma once

#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider2D;

// The 2D queries and global settings. Queries see enabled 2D colliders on active objects
// whose layer is in the mask, from the current transforms, in the order the colliders
// were enabled. A non-finite point or radius finds nothing and is logged.
class Physics2D {
 public:
  static inline Vector2 gravity{0.0f, -9.81f};
  static inline bool queriesHitTriggers = true;

  // Writes up to results.size() colliders touching the circle into the caller's buffer
  // without allocating; returns how many.
  static int OverlapCircleNonAlloc(const Vector2& point, float radius,
                                   std::span<Collider2D*> results,
                                   int layerMask = LayerMask::kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(
      const Vector2& point, float radius, int layerMask = LayerMask::kDefaultRaycastLayers);
  // The first collider touching the circle, or null.
  static Collider2D* OverlapCircle(const Vector2& point, float radius,
                                   int layerMask = LayerMask::kDefaultRaycastLayers);
  // The first collider containing the point, or null.
  static Collider2D* OverlapPoint(const Vector2& point,
                                  int layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace engine
