/*
 * Builds the title's settings menu as one tree under its own camera: a main panel of buttons, a
 * volume panel with a slider, and the gear and language bubble beside them. The objects come first
 * and the links last, because each link finds its target by the path of names from "SettingsCam"
 * down. The Settings and VolumeSlider components sit together on the "Settings" object and get
 * their parts only through those links.
 */
#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "interface/settings.h"
#include "interface/volume_slider.h"
#include "scenes/title_screen_pieces.h"

namespace game::title {

using namespace engine;

namespace {

// A menu button: a tap box one pitch high with its caption.
SceneNode MenuButton(SceneNode parent, std::string name, const char* id, const Vector3& at = {}) {
  // The caption hangs under the button as a child, so it moves with the tap box.
  SceneNode node = parent.Child(std::move(name)).Layer("Menu").At(at);
  node.Add<BoxCollider>([](BoxCollider& c) { c.size = {4, 1, 0.2f}; });
  Caption(node, "Caption", id, "Menu", {}, 4);
  return node;
}

}  // namespace

void BuildTitleSettings(SceneBuilder& b) {
  // Far above the title, so the main camera never sees the menu.
  SceneNode rig = b.Object("SettingsCam").At({0, 1000, 0}).Layer("Menu");
  // Size 5 reaches five units each way from the rig, so the view spans y 995 to 1005. Clearing
  // only depth keeps the picture already drawn, and the mask limits this camera to the "Menu"
  // layer, which is why each object below is put on it.
  rig.Add<Camera>([](Camera& cam) {
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    cam.SetDepth(10);
    cam.clearFlags = CameraClearFlags::Depth;
    cam.cullingMask = LayerMask::GetMask({"Menu"});
  });

  SceneNode root = rig.Child("Settings").Layer("Menu");
  auto* settings = root.Add<Settings>([](Settings& s) {
    s.xOffset = -3.5f;
    s.gearOffset = 1;
    s.speechBubbleOffset = 2;
    s.gearSprites.push_back(SquareSprite("Gear", 100));
  });
  auto* slider = root.Add<VolumeSlider>([](VolumeSlider& v) { v.width = 4; });

  SceneNode menu = root.Child("Menu").Layer("Menu");
  SceneNode panel = menu.Child("MainPanel").Layer("Menu");
  // No position is passed, so these four buttons start at the panel's origin.
  MenuButton(panel, "Close", "Settings_Close");
  MenuButton(panel, "HowToPlay", "Settings_HowToPlay");
  MenuButton(panel, "Volume", "Settings_Volume");
  MenuButton(panel, "Exit", "Settings_ExitGame");
  SceneNode volume = menu.Child("VolumePanel").Layer("Menu");
  SceneNode track = volume.Child("Track").Layer("Menu");
  track.Add<SpriteRenderer>(
      [](SpriteRenderer& sr) { sr.sprite = SquareSprite("VolumeTrack", 16); });
  SceneNode knob = track.Child("Knob").Layer("Menu");
  // The knob has the only collider of the slider; the track is just a picture.
  knob.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.6f, 0.6f, 0.2f}; });
  knob.Add<SpriteRenderer>([](SpriteRenderer& sr) {
    sr.sprite = SquareSprite("VolumeKnob", 60);
    // Knob and track start at the same place, so the higher order keeps the knob drawn in front.
    sr.SetSortingOrder(1);
  });
  Caption(volume, "Caption", "Settings_Volume", "Menu", {}, 4);
  MenuButton(volume, "VolumeReturn", "Settings_Back", {0, -1.75f, 0});
  // The title's own way out of the menu, above its top corner.
  MenuButton(menu, "TitleBack", "Settings_Close", {0, 3.5f, 0});

  // The gear shows through its alpha, starting clear; the bubble names the language.
  SceneNode gear = root.Child("Gear").Layer("Menu");
  gear.Add<SpriteRenderer>([](SpriteRenderer& sr) {
    sr.sprite = SquareSprite("Gear", 100);
    sr.color = Color(1, 1, 1, 0);
  });
  gear.Add<BoxCollider>([](BoxCollider& c) { c.size = {1, 1, 0.2f}; });
  SceneNode bubble = root.Child("SpeechBubble").Layer("Menu");
  bubble.Add<SpriteRenderer>(
      [](SpriteRenderer& sr) { sr.sprite = SquareSprite("SpeechBubble", 100); });
  bubble.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 1, 0.2f}; });
  bubble.Child("Text").Layer("Menu").Add<Typeset>([](Typeset& t) {
    t.SetFont(FontAsset::Default());
    t.SetFontSize(3);
    t.SetAlignment(TextAlignment::Center);
  });

  // With this prefix, base + "Menu/MainPanel" becomes "SettingsCam/Settings/Menu/MainPanel". A
  // name changed in a Child or MenuButton call above must change here too.
  const std::string base = "SettingsCam/Settings/";
  SCENE_LINK(b, settings, settingsCam, "SettingsCam");
  SCENE_LINK(b, settings, menu, base + "Menu");
  SCENE_LINK(b, settings, mainPanel, base + "Menu/MainPanel");
  SCENE_LINK(b, settings, closeSettings, base + "Menu/MainPanel/Close");
  SCENE_LINK(b, settings, how, base + "Menu/MainPanel/HowToPlay");
  SCENE_LINK(b, settings, volume, base + "Menu/MainPanel/Volume");
  SCENE_LINK(b, settings, exitGame, base + "Menu/MainPanel/Exit");
  SCENE_LINK(b, settings, volumePanel, base + "Menu/VolumePanel");
  SCENE_LINK(b, settings, volumeReturn, base + "Menu/VolumePanel/VolumeReturn");
  SCENE_LINK(b, settings, mainMenuBackButton, base + "Menu/TitleBack");
  SCENE_LINK(b, settings, gear, base + "Gear");
  SCENE_LINK(b, settings, speechBubble, base + "SpeechBubble");
  SCENE_LINK(b, slider, handle, base + "Menu/VolumePanel/Track/Knob");
  // The first "slider" is the local component pointer, the second the field of VolumeSlider that
  // takes the track.
  SCENE_LINK(b, slider, slider, base + "Menu/VolumePanel/Track");
  SCENE_LINK(b, slider, text, base + "Menu/VolumePanel/Caption");
}

}  // namespace game::title
