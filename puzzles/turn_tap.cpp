/*
 * A press on the handle switches the swipe camera off, held frames point the handle straight at
 * the finger, and the release switches the camera on again. The angle is taken afresh from the
 * finger's position in each held frame, with no offset from the grab.
 */
#include "puzzles/turn_tap.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

bool TurnTap::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<engine::Collider>());
}

void TurnTap::Start() {
  engine::Camera* cam = engine::Camera::main();
  engine::Transform* parent = cam ? cam->transform()->parent() : nullptr;
  if (parent) {
    swipeH = parent->gameObject();
    _verticalSwipeHolder = parent->gameObject()->GetComponent<VerticalSwipeCam>();
  }
  // The handle still turns without one; SwitchSwipeCam then does nothing.
  if (!_verticalSwipeHolder) {
    engine::Debug::LogWarning(
        "TurnTap on {0}: the main camera's parent has no VerticalSwipeCam; no swipe is held off",
        gameObject()->name());
  }
}

void TurnTap::SwitchSwipeCam(bool on) {
  if (VerticalSwipeCam* swipe = _verticalSwipeHolder.get()) swipe->SetEnabled(on);
}

void TurnTap::Update() {
  const Vector3 pointer = Controll::PointerPosition();
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    SwitchSwipeCam(false);
    isActive = true;
    mouseDownPosition = oldFingerPos = pointer;
  }
  if (isActive && engine::Input::GetMouseButton(0)) {
    oldFingerPos = pointer;
    if (engine::Camera* cam = engine::Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(transform()->position());
      // x comes before y here, so 0 is straight up and a finger directly to the right gives 90.
      ang = Mathf::Atan2(pointer.x - s.x, pointer.y - s.y) * Mathf::Rad2Deg;
      // With limits of -45 and 45, a finger at 100 holds the handle at 45.
      ang = Mathf::Clamp(ang, min, max);
      // Turning about the back axis makes a positive ang go clockwise, as it was measured.
      transform()->SetRotation(engine::Quaternion::AngleAxis(ang, Vector3::back));
    }
  }
  // Without the isActive test, a release that began elsewhere would switch the swipe camera on
  // too.
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    SwitchSwipeCam(true);
    isActive = false;
  }
}

}  // namespace game
