#include "scenes/level2/hub02_room.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "framework/rooms/hub02.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using N = Room::Name;

namespace {

// The ticket booth stands right of the station's middle, as in level 1.
constexpr engine::Vector3 kBoothAt{3, -0.5f, 0};

}  // namespace

std::vector<ZoomCam::RoomZoom> Hub02Zooms() {
  // The train leaves from before the post office (north); its zoom is the post office's
  // close-up. The ticket booth beside it has the one booth entry of the rooms' names for
  // its close-up, as in level 1.
  return {{N::None, {0, 0, 0}, {0, 0, 0}},
          {N::_02_PostOffice, {0, 0, 22}, {0, 0, 0}},
          {N::_01_TicketBooth, {kBoothAt.x, kBoothAt.y, 22}, {0, 0, 0}},
          {N::_02_House, {0, 0, 24}, {0, 0, 0}},
          {N::_02_Clockshop_Day, {0, 0, 24}, {0, 0, 0}},
          {N::_02_Clockshop_Night, {0, 0, 24}, {0, 0, 0}}};
}

Hub02Room BuildHub02Room(SceneBuilder& b, LevelRig& rig) {
  Hub02Room r;
  rig.forAmb->isLevel2 = true;
  r.hub = rig.rooms.AddRoom<Hub02>(b, "Hub02");
  r.hub->zoom = rig.zoom();
  r.turning = BuildHubTurning(b, r.hub);
  r.station = b.Object("Station", r.turning.turn)
                  .At(HubTurning::Spot(0))
                  .Rotated(HubTurning::FacingCentre(0));
  r.house = BuildHubBuilding(b, r.turning, "House", 1, {6, 8, 2});
  r.postOffice = BuildHubBuilding(b, r.turning, "PostOffice", 2, {6, 8, 2});
  r.shop = BuildHubBuilding(b, r.turning, "Clockshop", 3, {6, 8, 2});
  rig.forAmb->tStation = r.station;
  rig.forAmb->house = r.house;
  rig.forAmb->cShop = r.shop;
  // A stormy hub: rain, a gusting wind from the other side and lightning.
  HubEffectsLayout look;
  look.level = 2;
  look.hubPath = "RoomManager/Hub02";
  look.windDir = -0.9f;
  look.turbulence = 0.6f;
  look.ambient = engine::Color(0.35f, 0.38f, 0.45f, 1);
  look.thunder = true;
  BuildHubEffects(b, r.turning, rig.mainCamera()->gameObject(), look);
  TicketBoothSettings booth;
  booth.isLevel2 = true;
  booth.zoom = rig.zoom();
  booth.localPosition = kBoothAt;
  r.train = BuildTrain(b, r.hub, r.station, N::_02_PostOffice, {-5, -1, 0});
  booth.train = r.train;
  BuildTicketBoothPiece(b, r.station, booth);
  return r;
}

}  // namespace game
