/*
 * Applies torque through one shared kick, at the start and in each frame whose vertical velocity
 * is exactly zero.
 */
#include "devtools/hingemovement.h"

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

using namespace engine;

void hingemovement::Kick() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    // Acceleration mode leaves out the body's mass, so forceAmount works alike on heavy and light
    // bodies.
    body->AddTorque(transform()->forward() * forceAmount, ForceMode::Acceleration);
  }
}

void hingemovement::Start() {
  Kick();
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->useGravity = true;
}

void hingemovement::Update() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (body && body->velocity.y == 0) Kick();
}

}  // namespace game
