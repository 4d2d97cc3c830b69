#pragma once

#include <memory>
#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/menu_parts.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace game {

// The parts of "TitleScreen_New", each built by the file named after it. The main camera
// looks along +z from kTitleCameraZ; the title's buttons stand in the plane z = 0 on the
// layer "Default", the settings menu and the how-to pages under "SettingsCam" on "Menu".
namespace title {

constexpr float kTitleCameraZ = -14;

// The title picture and logo with their slides, the fade to black, the two pages of the
// menu, the new-game confirmation and the survey link.
void BuildTitleMenuPanel(SceneBuilder& b, engine::Camera* camera);
// "SettingsCam" with the settings menu, its gear, language bubble and volume slider.
void BuildTitleSettings(SceneBuilder& b);
// The language grid, seen by the main camera.
void BuildTitleLanguageScreen(SceneBuilder& b);

}  // namespace title
}  // namespace game
