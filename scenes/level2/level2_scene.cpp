#include "scenes/level2/level2_scene.h"

#include "engine/core/scene.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/play_time_counter.h"
#include "scenes/pieces/time_travel_display.h"
#include "scenes/support/level_rig.h"

namespace game {

void BuildLevel2Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, Hub02Zooms());
  BuildHub02Room(b, rig);
  BuildEndTextRoom(b, rig.rooms, 1);
  BuildTimeTravelDisplay(b, rig.effects.cam);
  BuildPlayTimeCounter(b);
}

}  // namespace game
