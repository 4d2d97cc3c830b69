#include "scenes/level2/shop_camera_link.h"

#include "engine/core/transform.h"
#include "levels/level2/zoom_in_room.h"

namespace game {

void ShopCameraLink::OnEnable() {
  ZoomInRoom* z = zoom.get();
  if (!z) return;
  rest_ = z->transform()->localPosition();
  z->SetEnabled(true);
}

void ShopCameraLink::OnDisable() {
  ZoomInRoom* z = zoom.get();
  if (!z) return;
  // A zoom cut off by leaving takes its hold with it (the hold's guard).
  z->StopAllRoutines();
  z->SetEnabled(false);
  z->transform()->SetLocalPosition(rest_);
}

}  // namespace game
