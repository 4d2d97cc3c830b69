#pragma once

#include <vector>

#include "framework/cameras/zoom_cam.h"
#include "scenes/support/level_canvas.h"
#include "scenes/support/rigs.h"

namespace engine {
class Camera;
}

namespace game {

class ChapterTextAnim;
class PlayForestAmbience;
class ThemeAndAmbience;

// What every level scene stands on: the input service, the camera rig with the main
// camera and its room zooms, the effect camera, the room manager (empty: the level adds
// its rooms), the level canvas, the chapter text, and the level's sound
// ("ThemeAndAmbience" and the forest ambience "ForestAmbience", whose four directional
// emitters the hub sets).
struct LevelRig {
  InputService input;
  CameraRig cameraRig;
  EffectCamera effects;
  RoomShell rooms;
  LevelCanvas canvas;
  ChapterTextAnim* chapterText = nullptr;
  ThemeAndAmbience* theme = nullptr;
  PlayForestAmbience* forAmb = nullptr;

  engine::Camera* mainCamera() const { return cameraRig.camera; }
  ZoomCam* zoom() const { return cameraRig.zoom; }
};

// zooms: entry 0 the outside view, then one per close-up of the level's hub. Level 3
// carries nothing, so it has no inventory row.
LevelRig BuildLevelRig(SceneBuilder& b, std::vector<ZoomCam::RoomZoom> zooms,
                       bool withInventory = true);

}  // namespace game
