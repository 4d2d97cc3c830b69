#include "scenes/level1_scene.h"

#include "engine/core/scene.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/clockshop01_room.h"
#include "scenes/house01_room.h"
#include "scenes/hub01_room.h"
#include "scenes/hub_raven.h"
#include "scenes/level1_intro.h"
#include "scenes/level_change.h"
#include "scenes/level_rig.h"
#include "scenes/well01_room.h"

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
  BuildClockshop01Room(b, rig);
  BuildHouse01Room(b, rig);
  BuildWell01Room(b, rig);
  BuildEndTextRoom(b, rig.rooms, 0);
  BuildTimeTravelDisplay(b, rig.effects.cam);
}

}  // namespace game
