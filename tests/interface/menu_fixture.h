/*
 * Fixture for tests that work the settings menus through real pointer and key input. SetUp
 * registers scene builders with the SceneManager, and loading a scene runs its builder, which
 * fills in the pointers the tests use. LoadLevel and LoadTitle then step until the scene can be
 * worked, PointOf turns a collider into a pixel, and Tap and BackKey inject input and step the
 * frames it needs. The pointers are valid only for the scene just loaded, and languages is set
 * only by the title.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/fade/fade.h"
#include "framework/input/controll.h"
#include "framework/input/cut_scene.h"
#include "interface/how_to.h"
#include "interface/language_screen.h"
#include "interface/settings.h"
#include "interface/text/xml_text.h"
#include "interface/volume_slider.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_canvas.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/loading_scene.h"
#include "tests/interface/text/text_test_support.h"

namespace game::testing {

using namespace engine;

// The settings menus of both kinds of scene: "Level1" is a level made of the rigs and
// the real level canvas; "TitleScreen_New" a title with the gear, the language bubble,
// the language screen (three offered languages in rows of two, unless a test chooses)
// and the how-to pages; "Empty" holds nothing of the menus.
class MenuTest : public test::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    ApplyProjectSettings();
    // A fixed resolution keeps the pixels computed by PointOf the same on every machine.
    Screen::SetResolution(1920, 1080);
    // Clearing first leaves only the four scenes below registered.
    SceneManager::ClearRegistry();
    SceneManager::Register("TitleScreen_New", [this](Scene& s) { BuildTitle(s); });
    SceneManager::Register("Level1", [this](Scene& s) { BuildLevel(s); });
    SceneManager::Register("LoadingScene", BuildLoadingScene);
    SceneManager::Register("Empty", [](Scene&) { GameObject::Create("Nothing"); });
    // The callback captures this fixture, so TearDown has to remove it under the same key, or a
    // later tap would call into a destroyed object.
    Controll::onTapUp.Add(EventKey(this), [this] { ++tapUps; });
  }
  void TearDown() override {
    Controll::onTapUp.Remove(EventKey(this));
    TextTest::TearDown();
  }

  // Once the level's opening fade has uncovered the picture.
  void LoadLevel() {
    LoadSceneNow("Level1");
    StepFrames(1);
    // The wait is capped at 400 frames, so a fade that never ends fails the assertion instead of
    // hanging. A failed ASSERT leaves only this helper, and the calling test runs on.
    for (int i = 0; i < 400 && Controll::IsBlocked(); ++i) StepFrames(1);
    ASSERT_FALSE(Controll::IsBlocked());
  }
  void LoadTitle() {
    LoadSceneNow("TitleScreen_New");
    StepFrames(1);
  }

  void BuildLevel(Scene& scene) {
    SceneBuilder b(scene);
    BuildMainCamera(b, {0, 0, -10});
    BuildInputService(b);
    EffectCamera fx = BuildEffectCamera(b);
    // The menu comes ready-made from the canvas here, so settings and howTo are only copied out of
    // it, while BuildTitle assembles its menu by hand.
    canvas = BuildLevelCanvas(b, Camera::main(), fx.effectCam, false);
    settings = canvas.settings;
    howTo = canvas.howTo;
  }

  // Makes a child on the layer "Menu" with a box collider, which PointOf needs to find a pixel to
  // tap. The node is returned so that callers can place it or add to it.
  static SceneNode MenuBox(SceneNode parent, std::string name, Vector3 size = {4, 1, 0.2f}) {
    SceneNode node = parent.Child(std::move(name)).Layer("Menu");
    node.Add<BoxCollider>([size](BoxCollider& c) { c.size = size; });
    return node;
  }

  void BuildTitle(Scene& scene) {
    SceneBuilder b(scene);
    BuildMainCamera(b, {0, 0, -10});
    BuildInputService(b);
    // The menu hangs under its own camera 1000 units up. That camera sees ten units of height, so
    // the menu's boxes stay clear of the title's objects around the origin.
    SceneNode rig = b.Object("SettingsCam").At({0, 1000, 0});
    rig.Add<Camera>([](Camera& c) {
      c.SetOrthographic(true);
      c.SetOrthographicSize(5);
    });
    SceneNode root = rig.Child("Settings");
    settings = root.Add<Settings>([](Settings& s) {
      s.xOffset = -3.5f;
      s.gearOffset = 1;
      s.speechBubbleOffset = 2;
    });
    root.Add<VolumeSlider>([](VolumeSlider& v) { v.width = 4; });
    SceneNode menu = root.Child("Menu");
    SceneNode panel = menu.Child("MainPanel");
    for (const char* name : {"Close", "HowToPlay", "Volume", "Exit"}) MenuBox(panel, name);
    SceneNode volume = menu.Child("VolumePanel");
    SceneNode track = volume.Child("Track");
    MenuBox(track, "Knob", {0.6f, 0.6f, 0.2f});
    volume.Child("Caption");
    MenuBox(volume, "VolumeReturn").At({0, -1.75f, 0});
    MenuBox(menu, "TitleBack").At({-3, 3, 0});
    SceneNode gear = MenuBox(root, "Gear", {1, 1, 0.2f});
    // The gear starts fully transparent, so any visible alpha was set by the running code.
    gear.Add<SpriteRenderer>([](SpriteRenderer& sr) { sr.color = Color(1, 1, 1, 0); });
    SceneNode bubble = MenuBox(root, "Bubble", {2, 1, 0.2f});
    bubble.Add<SpriteRenderer>();
    bubble.Child("Text").Add<Typeset>();
    const std::string base = "SettingsCam/Settings/";
    // Links are made by full path from the scene's root, so renaming or moving a node above means
    // changing its path here too.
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
    SCENE_LINK(b, settings, speechBubble, base + "Bubble");
    VolumeSlider* slider = root->GetComponent<VolumeSlider>();
    SCENE_LINK(b, slider, handle, base + "Menu/VolumePanel/Track/Knob");
    SCENE_LINK(b, slider, slider, base + "Menu/VolumePanel/Track");
    SCENE_LINK(b, slider, text, base + "Menu/VolumePanel/Caption");

    // The language grid, seen by the main camera on "Default".
    SceneNode group = b.Object("Languages");
    SceneNode dummy = group.Child("Dummy");
    dummy.Add<RectTransform>([](RectTransform& r) { r.SetSizeDelta({3, 1}); });
    dummy.Add<Typeset>([](Typeset& t) { t.SetFontSizeMax(10); });
    // Slightly smaller than the 3 by 1 rectangle, which leaves a strip of 0.1 at each side and
    // 0.05 above and below that does not react.
    dummy.Add<BoxCollider>([](BoxCollider& c) { c.size = {2.8f, 0.9f, 0.2f}; });
    dummy.Child("Glow").Add<SpriteRenderer>();
    languages = b.Object("LanguageScreen").Add<LanguageScreen>([](LanguageScreen& l) {
      l.defaultFont = FontAsset::Default();
      l.chineseFont = FontAsset::Find("Chinese");
      l.japaneseFont = FontAsset::Find("Japanese");
      l.koreanFont = FontAsset::Find("Korean");
    });
    SCENE_LINK(b, languages, group, "Languages");
    SCENE_LINK(b, languages, languageButtonDummy, "Languages/Dummy");
    SCENE_LINK(b, languages, cam, "Main Camera");

    // A text on screen, to see it follow a language change.
    SceneNode heading = b.Object("Heading").At({0, 4, 0});
    heading.Add<Typeset>();
    heading.Add<XmlText>([](XmlText& x) { x.ID = "Settings_Title"; });
    // Runs last, so a test's additions can rely on every node and link of the title being there.
    if (extraTitle) extraTitle(b);
  }

  // The pixel under an object's collider through a camera (the menu's by default).
  Vector2 PointOf(GameObject* go, Camera* cam = nullptr) {
    // The default camera comes from settings, so a scene with a menu must be loaded first. Objects
    // seen by the main camera, such as the language grid, need that camera passed in.
    if (!cam) cam = settings->settingsCam.get();
    Collider* c = go ? go->GetComponent<Collider>() : nullptr;
    // EXPECT records the failure but does not stop, so the next line still has to return before
    // the null pointer is used. The caller then gets pixel (0, 0).
    EXPECT_TRUE(c && cam) << "nothing to point at";
    if (!c || !cam) return {};
    // Aims at the centre of the world bounds, so the point follows an object that the menu has
    // moved. The depth is dropped.
    Vector3 p = cam->WorldToScreenPoint(c->bounds().center);
    return {p.x, p.y};
  }
  // An unset reference is passed on as null and so ends in the same recorded failure.
  Vector2 PointOf(const Ref<Collider>& c) { return PointOf(c ? c.get()->gameObject() : nullptr); }
  // Press next frame, release the frame after; both frames are stepped.
  void Tap(Vector2 at) {
    InputDriver::Tap(at);
    StepFrames(2);
  }
  void Tap(const Ref<Collider>& c) { Tap(PointOf(c)); }
  void BackKey() {
    // Steps two frames like Tap, so that the press and its effects are over when the test goes on.
    InputDriver::Key(KeyCode::Escape);
    StepFrames(2);
  }

  // Asks for the whole hierarchy, so an object that is active itself but sits in a closed panel
  // counts as hidden.
  static bool Shown(const Ref<GameObject>& go) { return go && go.get()->activeInHierarchy(); }
  static bool Shown(const Ref<Collider>& c) {
    return c && c.get()->gameObject()->activeInHierarchy();
  }
  // Relative to the parent, so the rig's height of 1000 does not enter the value.
  static float LocalY(const Ref<Collider>& c) { return c.get()->transform()->localPosition().y; }

  // Has to be set before LoadTitle, since BuildTitle calls it. Left empty, it is skipped.
  std::function<void(SceneBuilder&)> extraTitle;
  LevelCanvas canvas;
  Settings* settings = nullptr;
  HowTo* howTo = nullptr;
  LanguageScreen* languages = nullptr;
  // Counts the taps that Controll reports, so a test can tell whether a tap reached the game or
  // was kept from it.
  int tapUps = 0;
};

}  // namespace game::testing
