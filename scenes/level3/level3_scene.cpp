#include "scenes/level3/level3_scene.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/rooms/hub03.h"
#include "framework/sound/play_forest_ambience.h"
#include "scenes/pieces/hub_effects.h"
#include "scenes/pieces/hub_turning.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/play_time_counter.h"
#include "scenes/support/level_rig.h"

namespace game {

using N = Room::Name;

void BuildLevel3Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, {{N::None, {0, 0, 0}, {0, 0, 0}}}, false);
  rig.forAmb->isLevel3 = true;
  Hub03* hub = rig.rooms.AddRoom<Hub03>(b, "Hub03");
  hub->zoom = rig.zoom();
  HubTurning turning = BuildHubTurning(b, hub);
  HubEffectsLayout look;
  look.level = 3;
  look.hubPath = "RoomManager/Hub03";
  look.windDir = 0.3f;
  look.turbulence = 0.1f;
  look.meteorHours = {9, 12};
  look.ambient = engine::Color(0.5f, 0.48f, 0.6f, 1);
  BuildHubEffects(b, turning, rig.mainCamera()->gameObject(), look);
  BuildLevel3EndScreen(b, rig.mainCamera());
  BuildPlayTimeCounter(b);
}

}  // namespace game
