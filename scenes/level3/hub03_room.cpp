#include "scenes/level3/hub03_room.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/rooms/hub03.h"
#include "framework/rooms/room_change_trigger.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/level3/world_lamps_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;
using N = Room::Name;

namespace {

// A building's front is 20 units ahead of the rig; its close-up brings the camera 6 units
// before it, as in the other levels.
constexpr Vector3 kBuildingCloseUp{0, 0, 24};

}  // namespace

std::vector<ZoomCam::RoomZoom> Hub03Zooms() {
  return {{N::None, {0, 0, 0}, {0, 0, 0}},
          {N::_03_Clockshop, kBuildingCloseUp, {0, 0, 0}},
          {N::_03_House, kBuildingCloseUp, {0, 0, 0}},
          {N::_03_PostOffice, kBuildingCloseUp, {0, 0, 0}},
          {N::_03_Tower, kBuildingCloseUp, {0, 0, 0}}};
}

Hub03Room BuildHub03Room(SceneBuilder& b, LevelRig& rig) {
  Hub03Room r;
  rig.forAmb->isLevel3 = true;
  r.hub = rig.rooms.AddRoom<Hub03>(b, "Hub03");
  r.hub->zoom = rig.zoom();
  r.turning = BuildHubTurning(b, r.hub);
  // The tower takes taps only once its gate and its room are built.
  r.tower = b.Object("Tower", r.turning.turn)
                .At(HubTurning::Spot(0))
                .Rotated(HubTurning::FacingCentre(0));
  r.house = BuildHubBuilding(b, r.turning, "House", 1, {6, 8, 2});
  r.postOffice = BuildHubBuilding(b, r.turning, "PostOffice", 2, {6, 8, 2});
  r.shop = BuildHubBuilding(b, r.turning, "Clockshop", 3, {6, 8, 2});
  rig.forAmb->tStation = r.tower;
  rig.forAmb->house = r.house;
  rig.forAmb->cShop = r.shop;
  // The clock shop, the house and the post office are open; the tower comes with its room.
  r.doors = b.Object("Doors", r.hub->gameObject()).Add<RoomChangeTrigger>([&](auto& t) {
    t.myRoom = r.hub;
    t.zoomCam = rig.zoom();
    t.colliders = {{r.shop->GetComponent<Collider>(), N::_03_Clockshop},
                   {r.house->GetComponent<Collider>(), N::_03_House},
                   {r.postOffice->GetComponent<Collider>(), N::_03_PostOffice}};
  });
  HubEffectsLayout look;
  look.level = 3;
  look.hubPath = "RoomManager/Hub03";
  look.windDir = 0.3f;
  look.turbulence = 0.1f;
  look.meteorHours = {9, 12};
  look.ambient = engine::Color(0.5f, 0.48f, 0.6f, 1);
  BuildHubEffects(b, r.turning, rig.mainCamera()->gameObject(), look);
  r.lamps = BuildWorldLampsPiece(b, rig, r);
  return r;
}

}  // namespace game
