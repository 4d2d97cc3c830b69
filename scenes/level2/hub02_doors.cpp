/*
 * Adds one RoomChangeTrigger under the hub and pairs the colliders already on the house and the
 * post office with the rooms they lead to, so the hub must be built first.
 */
#include "scenes/level2/hub02_doors.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/rooms/hub02.h"
#include "framework/rooms/room_change_trigger.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;
using N = Room::Name;

RoomChangeTrigger* BuildHub02Doors(SceneBuilder& b, LevelRig& rig, const Hub02Room& hub) {
  return b.Object("HouseAndPostDoors", hub.hub->gameObject()).Add<RoomChangeTrigger>([&](auto& t) {
    t.myRoom = hub.hub;
    t.zoomCam = rig.zoom();
    // The shop's collider is not listed; BuildHub02ShopDoor gives it to ClockShopOpening.
    t.colliders = {{hub.house->GetComponent<Collider>(), N::_02_House},
                   {hub.postOffice->GetComponent<Collider>(), N::_02_PostOffice}};
  });
}

}  // namespace game
