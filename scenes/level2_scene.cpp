#include "scenes/level2_scene.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/rooms/hub02.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/hub_effects.h"
#include "scenes/hub_turning.h"
#include "scenes/level1_intro.h"
#include "scenes/level_change.h"
#include "scenes/level_rig.h"
#include "scenes/ticket_booth_piece.h"

namespace game {

using N = Room::Name;

void BuildLevel2Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  // The train leaves from before the post office (north); its zoom is the post
  // office's close-up. The ticket booth beside it has the one booth entry of the rooms'
  // names for its close-up, as in level 1.
  constexpr engine::Vector3 kBoothAt{3, -0.5f, 0};
  LevelRig rig = BuildLevelRig(b, {{N::None, {0, 0, 0}, {0, 0, 0}},
                                   {N::_02_PostOffice, {0, 0, 22}, {0, 0, 0}},
                                   {N::_01_TicketBooth, {kBoothAt.x, kBoothAt.y, 22}, {0, 0, 0}}});
  rig.forAmb->isLevel2 = true;
  Hub02* hub = rig.rooms.AddRoom<Hub02>(b, "Hub02");
  hub->zoom = rig.zoom();
  HubTurning turning = BuildHubTurning(b, hub);
  engine::GameObject* station = b.Object("Station", turning.turn)
                                    .At(HubTurning::Spot(0))
                                    .Rotated(HubTurning::FacingCentre(0));
  rig.forAmb->tStation = station;
  // A stormy hub: rain, a gusting wind from the other side and lightning.
  HubEffectsLayout look;
  look.level = 2;
  look.hubPath = "RoomManager/Hub02";
  look.windDir = -0.9f;
  look.turbulence = 0.6f;
  look.ambient = engine::Color(0.35f, 0.38f, 0.45f, 1);
  look.thunder = true;
  BuildHubEffects(b, turning, rig.mainCamera()->gameObject(), look);
  TicketBoothSettings booth;
  booth.isLevel2 = true;
  booth.zoom = rig.zoom();
  booth.localPosition = kBoothAt;
  booth.train = BuildTrain(b, hub, station, N::_02_PostOffice, {-5, -1, 0});
  BuildTicketBoothPiece(b, station, booth);
  BuildEndTextRoom(b, rig.rooms, 1);
  BuildTimeTravelDisplay(b, rig.effects.cam);
}

}  // namespace game
