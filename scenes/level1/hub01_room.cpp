#include "scenes/level1/hub01_room.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_change_trigger.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/level1/booth_button_piece.h"
#include "scenes/level1/level1_intro.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;
using N = Room::Name;

namespace {

// The rig stands at the origin with the camera 10 units behind it; a building's front
// is 20 units ahead. Its close-up brings the camera 6 units before the front.
constexpr Vector3 kBuildingCloseUp{0, 0, 24};
// The ticket booth stands right of the station's middle; its close-up brings the
// camera 7.5 units before the booth's panel.
constexpr Vector3 kBoothAt{3, -0.5f, 0};
constexpr Vector3 kBoothCloseUp{kBoothAt.x, kBoothAt.y, 22};
// The house's lamp is 2D, tapped in the plane z = 0: its close-up leaves the camera 5
// units before that plane.
constexpr Vector3 kHouseCloseUp{0, 0, 5};

}  // namespace

std::vector<ZoomCam::RoomZoom> Hub01Zooms() {
  return {
      {N::None, {0, 0, 0}, {0, 0, 0}},
      {N::_01_Clockshop, kBuildingCloseUp, {0, 0, 0}},
      {N::_01_House, kHouseCloseUp, {0, 0, 0}},
      {N::_01_Well, kBuildingCloseUp, {0, 0, 0}},
      {N::_01_TicketBooth, kBoothCloseUp, {0, 0, 0}},
  };
}

Hub01Room BuildHub01Room(SceneBuilder& b, LevelRig& rig) {
  Hub01Room out;
  out.hub = rig.rooms.AddRoom<Hub01>(b, "Hub01", false);
  out.hub->zoom = rig.zoom();
  out.turning = BuildHubTurning(b, out.hub);

  // North: the station, a platform without a door; the train and the booth stand on it.
  out.station = b.Object("Station", out.turning.turn)
                    .At(HubTurning::Spot(0))
                    .Rotated(HubTurning::FacingCentre(0));
  GameObject* house = BuildHubBuilding(b, out.turning, "House", 1, {6, 8, 2});
  GameObject* well = BuildHubBuilding(b, out.turning, "Well", 2, {3, 2, 3});
  GameObject* shop = BuildHubBuilding(b, out.turning, "Clockshop", 3, {6, 8, 2});

  out.doors = b.Object("Doors", out.hub->gameObject()).Add<RoomChangeTrigger>([&](auto& t) {
    t.myRoom = out.hub;
    t.zoomCam = rig.zoom();
    t.colliders = {{shop->GetComponent<Collider>(), N::_01_Clockshop},
                   {house->GetComponent<Collider>(), N::_01_House},
                   {well->GetComponent<Collider>(), N::_01_Well}};
  });

  if (PlayForestAmbience* forest = rig.forAmb) {
    forest->tStation = out.station;
    forest->house = house;
    forest->well = well;
    forest->cShop = shop;
  }

  HubEffectsLayout look;
  look.level = 1;
  look.hubPath = "RoomManager/Hub01";
  look.windDir = 0.5f;
  look.turbulence = 0.2f;
  look.meteorHours = {2, 5};
  out.effects = BuildHubEffects(b, out.turning, rig.mainCamera()->gameObject(), look);

  // Left of the platform's middle, in view from the outside; the solved grid shows it.
  constexpr Vector3 kTrainAt{-5, -1, 0};
  out.train = BuildTrain(b, out.hub, out.station, N::_01_TicketBooth, kTrainAt);
  // The hub's furnishings stand at the station: each sister's half of the torn ticket.
  SceneNode brenna = b.Object("Brenna", out.station);
  SceneNode isolde = b.Object("Isolde", out.station);
  out.hub->brennaPrefab = Ref<GameObject>(brenna.get());
  out.hub->isoldePrefab = Ref<GameObject>(isolde.get());
  // The booth's close-up is a zoom target of the hub, not a room.
  TicketBoothSettings booth;
  booth.zoomName = N::_01_TicketBooth;
  booth.zoom = rig.zoom();
  booth.localPosition = kBoothAt;
  booth.train = out.train;
  booth.trainPosition = kTrainAt;
  booth.brennaSide = brenna;
  booth.isoldeSide = isolde;
  out.booth = BuildTicketBoothPiece(b, out.station, booth);
  BuildBoothButtonInserter(b, out.booth);
  BuildClockWorldArrival(b, out.hub, rig.mainCamera());
  return out;
}

}  // namespace game
