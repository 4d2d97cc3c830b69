#pragma once

#include "scenes/support/scene_builder.h"

namespace game {

class Settings;
class VolumeSlider;

// "SettingsCam": an orthographic camera far above everything, drawing only the "Menu"
// layer, with "Settings" (`Settings`, `VolumeSlider`) and its "Menu": the main panel's
// four buttons and the volume panel with its track, knob, caption and way back, linked.
// On the title the main panel holds Close, HowToPlay, Volume and Exit; in a level
// ReturnToGame, HowToPlay, Volume and BackToMenu. What only one of them has (the title's
// gear and bubble, a level's backdrop) its caller adds.
struct SettingsMenu {
  SceneNode rig;   // "SettingsCam"
  SceneNode root;  // "SettingsCam/Settings"
  SceneNode menu;  // "SettingsCam/Settings/Menu"
  Settings* settings = nullptr;
  VolumeSlider* slider = nullptr;
};
SettingsMenu BuildSettingsMenu(SceneBuilder& b, bool onTitle);

}  // namespace game
