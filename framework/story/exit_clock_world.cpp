/*
 * Listens to the shared collider taps while enabled and turns the end of a tap on one collider
 * into leaving the room. The handler plays the train's sound, zooms to the configured target,
 * exits the room towards the end text and then zooms to that room. A missing room or zoom camera
 * drops only its own steps.
 */
#include "framework/story/exit_clock_world.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void ExitClockWorld::OnEnable() {
  myRoom = GetComponent<Room>();
  if (!myRoom)
    Debug::LogWarning("ExitClockWorld on {0}: no room on the object", gameObject()->name());
  zoomCam = FindZoomCam();
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool tapstart) { onTappedCollider(c, tapstart); });
}

void ExitClockWorld::OnDisable() { Controll::onTappedCollider.Remove(this); }

ZoomCam* ExitClockWorld::FindZoomCam() {
  // A live cached camera wins; the main camera is searched only when the reference is empty.
  if (ZoomCam* known = zoomCam.get()) return known;
  Camera* main = Camera::main();
  return main ? main->GetComponentInParent<ZoomCam>() : nullptr;
}

void ExitClockWorld::onTappedCollider(Collider* collider, bool tapstart) {
  // The null test matters when coll is unset: a null collider would otherwise equal it and count
  // as a tap.
  if (tapstart || collider == nullptr || collider != coll.get()) return;
  zoomCam = FindZoomCam();
  ZoomCam* zoom = zoomCam.get();
  if (!zoom)
    Debug::LogWarning("ExitClockWorld on {0}: no zoom camera on the main camera's rig",
                      gameObject()->name());
  AudioManager::Instance()->TriggerEvent("_01trainstation_train_choo", gameObject());
  if (zoom) zoom->Zoom(name, true, ZoomCam::ZoomType::Smooth);
  if (Room* room = myRoom.get()) room->Exit(Room::Name::EndText);
  if (zoom) zoom->CamZoom(Room::Name::EndText);
}

}  // namespace game
