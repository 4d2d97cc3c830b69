/*
 * Listens for taps while enabled and maps the tapped collider to a destination through its list. A
 * match asks the owning room to exit and the camera to zoom, and either may be unset.
 */
#include "framework/rooms/room_change_trigger.h"

#include "engine/physics/collider.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

void RoomChangeTrigger::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) { OnTap(c, tapStart); });
}

void RoomChangeTrigger::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RoomChangeTrigger::OnTap(Collider* collider, bool tapStart) {
  // Only a release that ends a short press counts.
  if (tapStart || Controll::SwipedALot || collider == nullptr) return;
  for (const ColliderRoom& entry : colliders) {
    // The tapped collider is not null here, so an entry with an empty reference cannot match.
    if (entry.collider.get() != collider) continue;
    if (Room* room = myRoom.get()) room->Exit(entry.toRoom);
    if (ZoomCam* cam = zoomCam.get()) cam->CamZoom(entry.toRoom);
    return;
  }
}

}  // namespace game
