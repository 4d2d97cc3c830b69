/*
 * Gives the 2D overlap queries as static functions that check their input and pass it to the 2D
 * world. Without a world they find nothing, and they look it up with Find so that a query does not
 * bring one into being.
 */
#include "engine/physics2d/physics2d.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

namespace {
bool Usable(const Vector2& p, float radius) {
  if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(radius)) return true;
  Debug::LogError("Physics2D: an overlap test at a non-finite point or radius finds nothing");
  return false;
}
}  // namespace

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius,
                                     std::span<Collider2D*> results, int layerMask) {
  if (!Usable(point, radius)) return 0;
  const PhysicsWorld2D* w = PhysicsWorld2D::Find();
  return w ? w->OverlapCircle(point, radius, results, layerMask) : 0;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask) {
  std::vector<Collider2D*> out;
  const PhysicsWorld2D* w = PhysicsWorld2D::Find();
  if (!w || !Usable(point, radius)) return out;
  // Room for every registered collider means that no hit is cut off; the second resize trims to
  // the hits. With 40 registered and 3 touching, the vector goes from 40 to 3.
  out.resize(w->colliderCount());
  out.resize(static_cast<std::size_t>(w->OverlapCircle(point, radius, out, layerMask)));
  return out;
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
  Collider2D* found = nullptr;
  // A buffer of one makes the search stop at its first hit; with no hit, found stays null.
  OverlapCircleNonAlloc(point, radius, std::span<Collider2D*>(&found, 1), layerMask);
  return found;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  return OverlapCircle(point, 0.0f, layerMask);
}

}  // namespace engine
