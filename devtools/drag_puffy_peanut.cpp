/*
 * Drags a tagged 2D body with the mouse: Update picks it up and lets it go through grabbedObject,
 * and FixedUpdate pulls it towards the pointer.
 */
#include "devtools/drag_puffy_peanut.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace game {

using namespace engine;

Vector2 DragPuffyPeanut::MousePos() {
  Camera* main = Camera::main();
  if (!main) return {0, 0};
  RaycastHit hit;
  // This is a 3D ray cast, so a 3D collider must lie under the pointer; without a hit the origin
  // is returned.
  if (!Physics::Raycast(main->ScreenPointToRay(Input::mousePosition()), hit)) return {0, 0};
  return {hit.point.x, hit.point.y};
}

void DragPuffyPeanut::Update() {
  if (Input::GetMouseButtonDown(0)) {
    for (Collider2D* c : Physics2D::OverlapCircleAll(MousePos(), kGrabRadius)) {
      if (!c->gameObject()->CompareTag(kTag)) continue;
      // With several tagged colliders in range, the last one wins.
      grabbedObject = c->attachedRigidbody();
      Debug::Log("Grabbing Peanut");
    }
  }
  if (Input::GetMouseButtonUp(0)) grabbedObject = nullptr;
}

void DragPuffyPeanut::FixedUpdate() {
  Rigidbody2D* body = grabbedObject.get();
  if (!body) return;
  const Vector2 d = MousePos() - body->position();
  // Speed is proportional to the distance; beyond magnetMax the body keeps the velocity it had.
  if (d.magnitude() <= magnetMax) body->SetVelocity(d * magnetForce);
}

}  // namespace game
