/*
 * Turns the handle with the pointer and its cogwheel against it. A tap stores the angle between
 * pointer and handle, and Update keeps that offset until the button is released. Winding is summed
 * from the turn made in each frame, since an Euler angle alone can't tell one turn from two.
 */
#include "levels/level2/rotate_cogwheel_right.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

using namespace engine;

void RotateCogwheelRight::OnEnable() {
  const Vector3 e = transform()->eulerAngles();
  yRot = e.y;
  xRot = e.x;
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
}

void RotateCogwheelRight::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
}

// Degrees from the handle's screen position to the pointer, counterclockwise positive, or 0
// without a main camera.
float RotateCogwheelRight::PointerAngle() const {
  const Camera* cam = Camera::main();
  if (!cam) return 0;
  const Vector3 s = cam->WorldToScreenPoint(transform()->position());
  const Vector3 p = Input::mousePosition();
  return std::atan2(p.y - s.y, p.x - s.x) * 57.29578f;
}

void RotateCogwheelRight::onTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  isActive = true;
  const Vector3 r = transform()->right();
  // Keeps the handle from jumping when grabbed: pointer at 100 and handle at 30 store 70, so
  // moving the pointer to 110 turns the handle to 40.
  baseAngle = PointerAngle() - std::atan2(r.y, r.x) * 57.29578f;
  angle = 0;
  lastUp = transform()->up();
}

void RotateCogwheelRight::Update() {
  if (isActive && Input::GetMouseButton(0)) {
    ang = PointerAngle() - baseAngle;
    transform()->SetRotation(Quaternion::AngleAxis(ang, Vector3::forward));
    const float z = transform()->eulerAngles().z;
    if (GameObject* wheel = cogWheel.get()) {
      wheel->transform()->SetRotation(Quaternion::Euler(xRot, yRot, -z));
    }
    if (onlyGearLeft) {
      const Vector3 up = transform()->up();
      float d = Quaternion::FromToRotation(lastUp, up).eulerAngles().z;
      // Brings the step into -180 to 180, so a small clockwise turn read as 350 counts as -10.
      if (d > 180) d -= 360;
      lastUp = up;
      angle += d;
      ClockShopClockManager* man = clockMan.get();
      if (man && !man->didGear && angle < kWind) man->didGear = true;
    }
  }
  if (isActive && Input::GetMouseButtonUp(0)) isActive = false;
}

}  // namespace game
