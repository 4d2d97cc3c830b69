/*
 * Looks up the camera rig's vertical swipe component and switches it on or off on request, doing
 * nothing when none was found.
 */
#include "levels/level1/rotate_calendar_month_wheel.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/cameras/vertical_swipe_cam.h"

namespace game {

void RotateCalendarMonthWheel::FindSwipe() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Transform* parent = cam->transform()->parent();
  swipeH = parent ? parent->gameObject() : nullptr;
  VerticalSwipeCam* swipe =
      parent ? parent->gameObject()->GetComponent<VerticalSwipeCam>() : nullptr;
  // The parent's component wins; the camera itself is asked when there is no parent or it has
  // none.
  if (!swipe) swipe = cam->gameObject()->GetComponent<VerticalSwipeCam>();
  _verticalSwipeHolder = swipe;
}

void RotateCalendarMonthWheel::SwitchSwipe(bool on) {
  if (VerticalSwipeCam* swipe = _verticalSwipeHolder.get()) swipe->SetEnabled(on);
}

}  // namespace game
