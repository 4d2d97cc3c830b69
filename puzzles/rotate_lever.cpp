/*
 * Aims a lever at the pointer while it is held and eases it back afterwards. A tap on its own
 * collider sets isActive, Update poses the lever on screen angles until the button goes up, and
 * RotateBack takes over from the angle recorded there. The handler is registered only while the
 * component is enabled.
 */
#include "puzzles/rotate_lever.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void RotateLever::OnEnable() {
  col = GetComponent<engine::Collider>();
  if (!col) {
    engine::Debug::LogWarning("RotateLever on {0}: no collider; the lever takes no presses",
                              gameObject()->name());
  }
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
}

void RotateLever::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RotateLever::onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  isActive = true;
}

void RotateLever::Update() {
  engine::Transform* t = transform();
  if (isActive && engine::Input::GetMouseButton(0)) {
    // Without a main camera the lever keeps its pose, but it stays held and can still be released.
    if (engine::Camera* cam = engine::Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(t->position());
      const Vector3 pointer = engine::Input::mousePosition();
      ang = Mathf::Atan2(pointer.y - s.y, pointer.x - s.x) * Mathf::Rad2Deg;
      // Atan2 gives -180 to 180 degrees, and the limits apply to that range. With limits 0 and 90,
      // a finger at 120 holds the lever at 90 and one at -20 holds it at 0.
      ang = Mathf::Clamp(ang, min, max);
      t->SetRotation(engine::Quaternion::AngleAxis(ang, Vector3::forward));
    }
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    curRot = t->localEulerAngles().z;
    StartRoutine(RotateBack());
  }
}

engine::Routine RotateLever::RotateBack() {
  if (multi <= 0) {
    engine::Debug::LogWarning(
        "RotateLever on {0}: multi {1} is not positive; it springs back at once",
        gameObject()->name(), multi);
  }
  float t = 0;
  while (t < 1) {
    // A multi of 0 or less would never bring t to 1, so t jumps there and the loop ends after one
    // pose.
    t = multi > 0 ? t + engine::Time::deltaTime() * multi : 1;
    const float u = Mathf::SmoothStep(0, 1, t);
    // The last pose is the rest angle itself, not curRot plus a rounded turn.
    const float a = u >= 1 ? kRestAngle : Mathf::LerpAngle(curRot, kRestAngle, u);
    // LerpAngle goes the short way: from 356 degrees the lever passes 26 at half time and ends at
    // 56, a turn of 60 degrees.
    transform()->SetLocalEulerAngles({0, 0, a});
    co_await engine::NextFrame();
  }
}

}  // namespace game
