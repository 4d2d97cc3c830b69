#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BackButton;
class EffectCam;
class Inventory;
class LocalUIAnchor;
class Sparkler;
class UIItemDisplay;

// What every level scene shows over its rooms: the UI event system; the overlay canvas
// "Canvas" with the back button, the full-screen item display and (levels 1 and 2) the
// inventory row; the inspection overlay "LocalUIAnchor" under the main camera; and the
// spark pool "Sparkler" under the effect camera.
struct LevelCanvas {
  engine::GameObject* canvas = nullptr;
  BackButton* backButton = nullptr;
  UIItemDisplay* itemDisplay = nullptr;
  LocalUIAnchor* anchor = nullptr;
  Sparkler* sparkler = nullptr;
  Inventory* inventory = nullptr;  // null without the inventory
};

// camera is the scene's main camera, effectCam its effect camera (from the rigs).
LevelCanvas BuildLevelCanvas(SceneBuilder& b, engine::Camera* camera, EffectCam* effectCam,
                             bool withInventory);

}  // namespace game
