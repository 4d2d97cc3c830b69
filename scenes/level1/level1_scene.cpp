#include "scenes/level1/level1_scene.h"

#include "engine/core/scene.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/level1/clockshop01_room.h"
#include "scenes/level1/house01_room.h"
#include "scenes/level1/hub01_room.h"
#include "scenes/level1/hub_raven.h"
#include "scenes/level1/level1_intro.h"
#include "scenes/level1/well01_room.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/play_time_counter.h"
#include "scenes/support/level_rig.h"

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
  BuildPlayTimeCounter(b);
}

}  // namespace game
