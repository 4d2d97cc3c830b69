#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BackButton;
class EffectCam;
class HowTo;
class Inventory;
class LocalUIAnchor;
class Settings;
class Sparkler;
class UIItemDisplay;

// What every level scene shows over its rooms: the UI event system; the overlay canvas
// "Canvas" with the back button, the full-screen item display and (levels 1 and 2) the
// inventory row; the inspection overlay "LocalUIAnchor" under the main camera; the
// spark pool "Sparkler" under the effect camera; and, seen by a camera of their own
// ("SettingsCam", layer "Menu"), the settings menu over its fading backdrop (opened with
// the back key) and the how-to pages it opens.
struct LevelCanvas {
  engine::GameObject* canvas = nullptr;
  BackButton* backButton = nullptr;
  UIItemDisplay* itemDisplay = nullptr;
  LocalUIAnchor* anchor = nullptr;
  Sparkler* sparkler = nullptr;
  Inventory* inventory = nullptr;  // null without the inventory
  Settings* settings = nullptr;
  HowTo* howTo = nullptr;
};

// camera is the scene's main camera, effectCam its effect camera (from the rigs).
LevelCanvas BuildLevelCanvas(SceneBuilder& b, engine::Camera* camera, EffectCam* effectCam,
                             bool withInventory);

}  // namespace game
