/*
 * Eases a camera rig's local position and rotation from wherever they are to a stored pose, over
 * several frames. Zoom picks the pose and starts the routine; zoomedIn then tells an older routine
 * running the other way to stop, and the static Zooming flag stays up until the surviving one
 * finishes.
 */
#include "framework/cameras/zoom_cam.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "framework/sound/audio_manager.h"

namespace game {

void ZoomCam::Zoom(Room::Name room, bool zoomIn, ZoomType zoomType) {
  if (zooms.empty()) {
    Debug::LogWarning("ZoomCam '{0}': no zoom entries; the camera stays", gameObject()->name());
    return;
  }
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  StartRoutine(ZoomRoutine(zoomIn ? GetZoom(room) : zooms.front(), zoomIn, zoomType));
}

void ZoomCam::CamZoom(Room::Name name) {
  Zoom(name, true, name == Room::Name::_01_TicketBooth ? ZoomType::Smooth : ZoomType::ToHouse);
}

ZoomCam::RoomZoom ZoomCam::GetZoom(Room::Name room) const {
  for (const RoomZoom& z : zooms) {
    if (z.room == room) return z;
  }
  return zooms.empty() ? RoomZoom{} : zooms.front();
}

// The target is passed by value, so a running zoom doesn't depend on the zooms vector staying
// unchanged between frames.
Routine ZoomCam::ZoomRoutine(RoomZoom target, bool zoomIn, ZoomType zoomType) {
  Zooming = true;
  zoomedIn = zoomIn;
  const Vector3 startPos = transform()->localPosition();
  const Quaternion startRot = transform()->localRotation();
  const Quaternion targetRot = Quaternion::Euler(target.camEuler);
  float lerp = 0;
  // A zoom the other way takes over: this one stops where it is.
  while (lerp < 1.0f && zoomedIn == zoomIn) {
    lerp += Time::deltaTime() * speed;
    float e;
    if (zoomType == ZoomType::Smooth) {
      e = Mathf::SmoothStep(0.0f, 1.0f, lerp);
    } else {
      // Halfway through, at lerp 0.5, a zoom in has covered 0.25 of the way and a zoom out 0.75.
      e = zoomedIn ? SineIn(lerp) : SineOut(lerp);
    }
    transform()->SetLocalPosition(Vector3::Lerp(startPos, target.camPos, e));
    transform()->SetLocalRotation(Quaternion::Slerp(startRot, targetRot, e));
    co_await NextFrame();
  }
  // A zoom that was taken over leaves the flag set, since the newer one is still moving.
  if (zoomedIn == zoomIn) Zooming = false;
}

}  // namespace game
