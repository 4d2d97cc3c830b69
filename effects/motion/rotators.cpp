#include "effects/motion/rotators.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

// Adding to the y Euler angle (applied last, about the vertical) is a turn about the
// vertical in front of the rotation; done so, no Euler angles are read back.
void Sky::Update() {
  Transform* t = transform();
  t->SetRotation(Quaternion::AngleAxis(0.2f * Time::deltaTime(), Vector3::up) * t->rotation());
}

void RotateMeteorEmitter::Update() {
  Transform* t = transform();
  t->SetLocalRotation(Quaternion::AngleAxis(10 * Time::deltaTime(), Vector3::up) *
                      t->localRotation());
}

void AxisRot::Update() {
  Transform* t = transform();
  t->SetLocalRotation(t->localRotation() * Quaternion::AngleAxis(speed * Time::deltaTime(), axis));
}

void AxisSway::Update() {
  const float sweep = Mathf::PingPong(Time::realtimeSinceStartup() * speed, 1);
  transform()->SetLocalRotation(
      Quaternion::AngleAxis(Mathf::SmoothStep(-range, range, sweep), axis));
}

void SimpleRot::Update() {
  transform()->SetRotation(Quaternion::AngleAxis(Time::realtimeSinceStartup() * speed, upAxis));
}

}  // namespace game
