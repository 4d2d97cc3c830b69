/*
 * Passes the static queries on to the engine's PhysicsWorld, which checks the ray and walks the
 * colliders. Its own work is small: one overload drops the hit, and RaycastAll sorts, because the
 * world returns its hits in enable order.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

namespace {
// Without a world no collider was ever enabled; the ray is still checked and logged.
PhysicsWorld& World() { return PhysicsWorld::Get(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The world needs somewhere to write the hit; this caller only wants the yes or no.
  RaycastHit hit;
  return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  World().RaycastAll(ray, maxDistance, layerMask, triggers, hits);
  // Insertion sort: stable, few hits, and no temporary buffer.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    // The strict comparison leaves equal distances in enable order. Distances 5, 2, 3 become 2, 5,
    // 3 and then 2, 3, 5.
    for (std::size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j)
      std::swap(hits[j], hits[j - 1]);
  }
  return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
  return World().RaycastNonAlloc(ray, results, maxDistance, layerMask, triggers);
}

}  // namespace engine
