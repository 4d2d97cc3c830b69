/*
 * Turns the magnet towards the pointer while it is held and reports the turning speed to the
 * audio. A press on its own collider starts the hold, and Update ends it on release. The speed is
 * measured from the up axis before and after each frame's turn, so up0 has to be read first.
 */
#include "levels/level2/drag_magnet.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void DragMagnet::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
}

void DragMagnet::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
}

void DragMagnet::onTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  AudioManager::Instance()->TriggerEvent("mc_magnet_drag_start", gameObject());
  isActive = true;
  curRot = transform()->localEulerAngles().z;
}

void DragMagnet::Update() {
  const Vector3 up0 = transform()->up();
  if (isActive && Input::GetMouseButton(0)) {
    if (const Camera* cam = Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(transform()->position());
      const Vector3 p = Input::mousePosition();
      ang = std::atan2(p.y - s.y, p.x - s.x) * 57.29578f;
      // An unturned up axis stands at 90 degrees, so subtracting 87 leaves it 3 degrees ahead of
      // the pointer: a pointer angle of 0 gives a turn of -87 and an up axis at 3.
      transform()->SetRotation(Quaternion::AngleAxis(ang - 87, Vector3::forward));
    }
    // Uses the smoothed angle of the frame before: 0.5 gives 0 and 15 gives 1.
    mapSpeed = (smoothAngle - 0.5f) / 14.5f;
    AudioManager::Instance()->SetRTPC("drag_speed", mapSpeed, gameObject());
  }
  if (isActive && Input::GetMouseButtonUp(0)) {
    AudioManager::Instance()->TriggerEvent("mc_magnet_drag_stop", gameObject());
    isActive = false;
    curRot = transform()->localEulerAngles().z;
  }
  float a = Quaternion::FromToRotation(up0, transform()->up()).eulerAngles().z;
  // Folds a turn the other way round into its size: 350 becomes 10.
  if (a > 180) a = 360 - a;
  smoothAngle = Mathf::Lerp(smoothAngle, Mathf::Abs(a), Time::deltaTime() * 6);
}

}  // namespace game
