#include "scenes/level1_scene.h"

#include "engine/core/scene.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/clockshop01.h"
#include "levels/level1/house01.h"
#include "levels/level1/well01.h"
#include "scenes/hub01_room.h"
#include "scenes/hub_raven.h"
#include "scenes/level1_intro.h"
#include "scenes/level_change.h"
#include "scenes/level_rig.h"

namespace game {

void BuildLevel1Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, Hub01Zooms());
  // Every room starts hidden: the intro's start switch shows the pre-intro or the hub
  // by whether a saved game exists.
  Hub01Room hub = BuildHub01Room(b, rig);
  // Only the second sister's hub has the raven; it removes itself on the first's.
  BuildHubRaven(b, hub.turning.turn);
  BuildLevel1Intro(b, rig.rooms, rig.mainCamera(), hub.hub, rig.forAmb);
  rig.rooms.AddRoom<Clockshop01>(b, "Clockshop01", false)->forAmb = rig.forAmb;
  rig.rooms.AddRoom<House01>(b, "House01", false)->forAmb = rig.forAmb;
  rig.rooms.AddRoom<Well01>(b, "Well01", false)->forAmb = rig.forAmb;
  BuildEndTextRoom(b, rig.rooms, 0);
  BuildTimeTravelDisplay(b, rig.effects.cam);
}

}  // namespace game
