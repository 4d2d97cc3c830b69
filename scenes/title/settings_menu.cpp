/*
 * Builds the settings menu as one tree under a camera rig, then binds the Settings and
 * VolumeSlider components to its buttons and panels. The same code serves the title and the
 * levels: onTitle picks two of the main panel's four buttons, adds a separate back button and
 * selects the matching links. The links stay pending in the caller's SceneBuilder, so the linked
 * fields of the returned components are filled only when that builder finishes.
 */
#include "scenes/title/settings_menu.h"

#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "interface/settings.h"
#include "interface/volume_slider.h"
#include "scenes/title/menu_parts.h"

namespace game {

using namespace engine;

namespace {

// A menu button: a tap box one pitch high with its caption.
void MenuButton(SceneNode parent, std::string name, const char* id, const Vector3& at = {}) {
  SceneNode node = parent.Child(std::move(name)).Layer("Menu").At(at);
  node.Add<BoxCollider>([](BoxCollider& c) { c.size = {4, 1, 0.2f}; });
  Caption(node, "Caption", id, "Menu", {}, 4);
}

}  // namespace

SettingsMenu BuildSettingsMenu(SceneBuilder& b, bool onTitle) {
  // Far above the scene, so nothing of a room or the title stands between.
  SceneNode rig = b.Object("SettingsCam").At({0, 1000, 0}).Layer("Menu");
  SceneNode root = rig.Child("Settings").Layer("Menu");
  SceneNode menu = root.Child("Menu").Layer("Menu");
  // SceneNode has no default constructor, so the three nodes must exist before the struct does;
  // the component pointers start null and are filled below.
  SettingsMenu out{rig, root, menu};
  out.rig.Add<Camera>([](Camera& cam) {
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    cam.SetDepth(10);
    cam.clearFlags = CameraClearFlags::Depth;
    // Only this layer is drawn, which is why each node here sets "Menu" for itself.
    cam.cullingMask = LayerMask::GetMask({"Menu"});
  });
  out.settings = out.root.Add<Settings>([](Settings& s) { s.xOffset = -3.5f; });
  out.slider = out.root.Add<VolumeSlider>([](VolumeSlider& v) { v.width = 4; });

  SceneNode panel = out.menu.Child("MainPanel").Layer("Menu");
  // No position is given, so the four buttons start at the same point of the panel.
  MenuButton(panel, onTitle ? "Close" : "ReturnToGame",
             onTitle ? "Settings_Close" : "Settings_ReturnToGame");
  MenuButton(panel, "HowToPlay", "Settings_HowToPlay");
  MenuButton(panel, "Volume", "Settings_Volume");
  MenuButton(panel, onTitle ? "Exit" : "BackToMenu",
             onTitle ? "Settings_ExitGame" : "Settings_BackToTitle");
  SceneNode volume = out.menu.Child("VolumePanel").Layer("Menu");
  SceneNode track = volume.Child("Track").Layer("Menu");
  track.Add<SpriteRenderer>(
      [](SpriteRenderer& sr) { sr.sprite = SquareSprite("VolumeTrack", 16); });
  SceneNode knob = track.Child("Knob").Layer("Menu");
  knob.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.6f, 0.6f, 0.2f}; });
  knob.Add<SpriteRenderer>([](SpriteRenderer& sr) {
    sr.sprite = SquareSprite("VolumeKnob", 60);
    sr.SetSortingOrder(1);
  });
  Caption(volume, "Caption", "Settings_Volume", "Menu", {}, 4);
  MenuButton(volume, "VolumeReturn", "Settings_Back", {0, -1.75f, 0});
  if (onTitle) {
    // The title's own way out of the menu, above its top corner.
    MenuButton(out.menu, "TitleBack", "Settings_Close", {0, 3.5f, 0});
  }

  Settings* s = out.settings;
  // The paths repeat the names given above; renaming an object means changing its path as well.
  const std::string base = "SettingsCam/Settings/Menu/";
  SCENE_LINK(b, s, settingsCam, "SettingsCam");
  SCENE_LINK(b, s, menu, "SettingsCam/Settings/Menu");
  SCENE_LINK(b, s, mainPanel, base + "MainPanel");
  SCENE_LINK(b, s, how, base + "MainPanel/HowToPlay");
  // The macro pastes volume after the arrow, so this is the member of Settings, not the local
  // node.
  SCENE_LINK(b, s, volume, base + "MainPanel/Volume");
  // Only buttons that were made are linked: a path to Exit in a level would not resolve and would
  // log an error.
  if (onTitle) {
    SCENE_LINK(b, s, closeSettings, base + "MainPanel/Close");
    SCENE_LINK(b, s, exitGame, base + "MainPanel/Exit");
    SCENE_LINK(b, s, mainMenuBackButton, base + "TitleBack");
  } else {
    SCENE_LINK(b, s, returnToGame, base + "MainPanel/ReturnToGame");
    SCENE_LINK(b, s, backToMenu, base + "MainPanel/BackToMenu");
  }
  SCENE_LINK(b, s, volumePanel, base + "VolumePanel");
  SCENE_LINK(b, s, volumeReturn, base + "VolumePanel/VolumeReturn");
  VolumeSlider* slider = out.slider;
  SCENE_LINK(b, slider, handle, base + "VolumePanel/Track/Knob");
  SCENE_LINK(b, slider, slider, base + "VolumePanel/Track");
  SCENE_LINK(b, slider, text, base + "VolumePanel/Caption");
  return out;
}

}  // namespace game
