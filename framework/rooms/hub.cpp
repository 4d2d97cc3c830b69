/*
 * Holds the entry and exit steps that the level hubs share. LeaveFor records the destination, and
 * the next EnterOutside uses it to zoom back out of that building.
 */
#include "framework/rooms/hub.h"

#include "engine/core/debug.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"

namespace game {

void Hub::EnterOutside() {
  TapCircles::LightAngle = 55;
  // Outdoors the fade and the vignette darken by multiplying with black.
  EffectCam::SetGradientColor(Color::black);
  EffectCam::SetGradientMultiply(true);
  // None is the initial value: there is no building to zoom out of yet.
  if (exitTo != Name::None) {
    if (ZoomCam* z = zoom.get()) {
      z->Zoom(exitTo, false, ZoomCam::ZoomType::ToHouse);
    } else {
      Debug::LogWarning("Hub '{0}': no zoom camera to zoom back out with", gameObject()->name());
    }
  }
}

void Hub::LeaveFor(Name toRoom) {
  exitTo = toRoom;
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
