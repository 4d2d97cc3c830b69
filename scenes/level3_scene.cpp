/*
 * Puts the third level together. The rig comes first, because the rooms, the zoom and the main
 * camera used by the later steps are taken from it; the hub must exist before its turning is
 * built.
 */
#include "scenes/level3_scene.h"

#include "engine/core/scene.h"
#include "framework/rooms/hub03.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/hub_turning.h"
#include "scenes/level_change.h"
#include "scenes/level_rig.h"

namespace game {

using N = Room::Name;

void BuildLevel3Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, {{N::None, {0, 0, 0}, {0, 0, 0}}}, false);
  rig.forAmb->isLevel3 = true;
  Hub03* hub = rig.rooms.AddRoom<Hub03>(b, "Hub03");
  hub->zoom = rig.zoom();
  BuildHubTurning(b, hub);
  BuildLevel3EndScreen(b, rig.mainCamera());
}

}  // namespace game
