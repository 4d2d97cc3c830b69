/*
 * Assembles the base of a level by running the shared builders one after another and keeping what
 * each returns. The camera rig and the effect camera must come before the canvas and the chapter
 * text, which hang their objects on those cameras.
 */
#include "scenes/support/level_rig.h"

#include <utility>

#include "framework/sound/play_forest_ambience.h"
#include "framework/sound/theme_and_ambience.h"
#include "scenes/pieces/chapter_text.h"

namespace game {

LevelRig BuildLevelRig(SceneBuilder& b, std::vector<ZoomCam::RoomZoom> zooms, bool withInventory) {
  LevelRig rig;
  rig.input = BuildInputService(b);
  // A zoom lasts half a second, inside the room change's two-second fade out.
  rig.cameraRig = BuildCameraRig(b, std::move(zooms), 2);
  rig.effects = BuildEffectCamera(b);
  rig.rooms = BuildRoomShell(b);
  rig.canvas = BuildLevelCanvas(b, rig.cameraRig.camera, rig.effects.effectCam, withInventory);
  rig.chapterText = BuildChapterText(b, rig.cameraRig.camera);
  rig.theme = b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
  rig.forAmb = b.Object("ForestAmbience").Add<PlayForestAmbience>();
  return rig;
}

}  // namespace game
