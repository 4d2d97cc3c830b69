/*
 * Moves the object each frame along the camera's ground directions, scaled by the input axes, then
 * eases its rotation towards that movement.
 */
#include "devtools/char_move.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

namespace {

// Dropping y before normalising keeps a tilted camera from lifting or slowing the walk.
Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v.normalized();
}

}  // namespace

void CharMove::Update() {
  Camera* main = Camera::main();
  if (!main) return;
  const Vector3 f = Flat(main->transform()->forward());
  const Vector3 r = Flat(main->transform()->right());
  const Vector3 m = f * Input::GetAxis("Vertical") + r * Input::GetAxis("Horizontal");
  const float dt = Time::deltaTime();
  Transform* tr = transform();
  tr->SetPosition(tr->position() + m * speed * dt);
  // The second test matters when turnMin is 0: a zero vector has no direction to face.
  if (m.magnitude() >= turnMin && m.sqrMagnitude() > 0) {
    tr->SetRotation(Quaternion::Slerp(tr->rotation(), Quaternion::LookRotation(m, Vector3::up),
                                      dt * turnSpeed));
  }
}

}  // namespace game
