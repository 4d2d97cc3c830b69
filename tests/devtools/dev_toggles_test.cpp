// The developer toggles, keys and read-outs of the debug canvas.
#include <gtest/gtest.h>

#include <string>

#include "devtools/blend_mode_test_switch_blend_mode.h"
#include "devtools/complex_ui_item_spawn_test.h"
#include "devtools/debug_canvas_toggle.h"
#include "devtools/fancy_cam.h"
#include "devtools/force_debug.h"
#include "devtools/frame_counter.h"
#include "devtools/restart_level.h"
#include "devtools/toggle_blend_lights.h"
#include "devtools/toggle_fog.h"
#include "devtools/toggle_fxaa.h"
#include "devtools/toggle_image_effects.h"
#include "devtools/toggle_vignette.h"
#include "effects/wind_and_force.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/render/image_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/fade/effect_cam.h"
#include "framework/save/save_system.h"
#include "interface/complex_ui_item.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// The base class supplies the scene, the frame stepping and the log; this adds the two colours the
// toggles show. White and Grey compare for exact equality, so any third colour fails both.
class DevTogglesTest : public test::EngineTest {
 protected:
  Image* MakeImage(const char* name) { return Make(name)->AddComponent<Image>(); }
  static bool White(const Image* i) { return i->color() == Color::white; }
  static bool Grey(const Image* i) { return i->color() == Color::gray; }
};

// One camera carries all three effects, and each toggle is checked in both directions. A button's
// image tells what its effect is now, so effect and image are checked after each press; a single
// press could pass with an image that never changes.
TEST_F(DevTogglesTest, EachButtonFlipsItsEffectAndShowsWhiteForOnAndGreyForOff) {
  GameObject* cam = Make("EffectCam");
  AntiAliasing* aa = cam->AddComponent<AntiAliasing>();
  NoiseAndGrain* noise = cam->AddComponent<NoiseAndGrain>();
  Bloom* bloom = cam->AddComponent<Bloom>();

  ToggleFXAA* fxaa = Make("FXAA")->AddComponent<ToggleFXAA>();
  fxaa->fxaa = aa;
  fxaa->image = MakeImage("FXAAImage");
  fxaa->ToggleEffect();
  EXPECT_FALSE(aa->enabled());
  EXPECT_TRUE(Grey(fxaa->image.get()));
  fxaa->ToggleEffect();
  EXPECT_TRUE(aa->enabled());
  EXPECT_TRUE(White(fxaa->image.get()));

  // Led by the noise: a bloom that was off already follows it, not its own state.
  bloom->SetEnabled(false);
  // The noise is on and the bloom off at this point. Were each effect flipped by its own state,
  // the first press would switch the bloom on; following the noise, both go off and then both come
  // on.
  ToggleImageEffects* effects = Make("Effects")->AddComponent<ToggleImageEffects>();
  effects->image = MakeImage("EffectsImage");
  effects->ToggleEffects();  // finds both in the scene
  EXPECT_FALSE(noise->enabled());
  EXPECT_FALSE(bloom->enabled());
  EXPECT_TRUE(Grey(effects->image.get()));
  effects->ToggleEffects();
  EXPECT_TRUE(noise->enabled());
  EXPECT_TRUE(bloom->enabled());
  EXPECT_TRUE(White(effects->image.get()));

  ToggleVignette* vignette = Make("Vignette")->AddComponent<ToggleVignette>();
  vignette->image = MakeImage("VignetteImage");
  // ToggleV flips the flag shared by all effect cameras, and the image is read only after a
  // stepped frame. The second half sets the flag directly, without the button, which shows that
  // the image follows the flag and not the press.
  vignette->ToggleV();
  StepFrames(1);
  EXPECT_FALSE(EffectCam::ToggledOn);
  EXPECT_TRUE(Grey(vignette->image.get()));
  EffectCam::ToggledOn = true;  // whoever flips it, the image follows
  StepFrames(1);
  EXPECT_TRUE(White(vignette->image.get()));
}

// The button's own fxaa is left unset here, so the press has to reach the effect through the
// EffectCam in the scene.
TEST_F(DevTogglesTest, TheFxaaButtonTakesTheEffectCamerasWhenUnset) {
  GameObject* cam = Make("EffectCam");
  EffectCam* effectCam = cam->AddComponent<EffectCam>();
  effectCam->fxaa = cam->AddComponent<AntiAliasing>();
  ToggleFXAA* fxaa = Make("FXAA")->AddComponent<ToggleFXAA>();
  fxaa->ToggleEffect();
  EXPECT_FALSE(effectCam->fxaa->enabled());
  EXPECT_TRUE(LogContains("FXAA off"));
}

// Presses alternate between off and on, starting from on. The sprite on the button's own object
// must switch along with the effects, although it is never assigned to the toggle.
TEST_F(DevTogglesTest, BlendLightsSwitchEveryBlendEffectFoundAnewAndTheirOwnSprite) {
  BlendModeEffect* a = Make("A")->AddComponent<BlendModeEffect>();
  GameObject* button = Make("BlendLights");
  SpriteRenderer* sprite = button->AddComponent<SpriteRenderer>();
  ToggleBlendLights* t = button->AddComponent<ToggleBlendLights>();
  t->image = MakeImage("Image");
  EXPECT_TRUE(t->on);
  t->ToggleLights();
  // This effect starts enabled while the toggle already stands at off, so it is out of step until
  // the next press.
  BlendModeEffect* b = Make("B")->AddComponent<BlendModeEffect>();  // made after the first press
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(sprite->enabled());
  EXPECT_TRUE(Grey(t->image.get()));
  // Two presses, on and then off. Only a search made at each press can reach b; a list kept from
  // the first press would hold a alone and leave b enabled.
  t->ToggleLights();
  t->ToggleLights();
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(a->enabled());
  t->ToggleLights();
  EXPECT_TRUE(a->enabled() && b->enabled() && sprite->enabled());
  EXPECT_TRUE(White(t->image.get()));
}

// Each case builds a scene holding just the named objects and states which of them the look-up
// must pick. A null b means that no second object may be found.
TEST_F(DevTogglesTest, TheSceneryToggleFindsItsObjectsByNameIncludingTheMistsTrailingBlank) {
  struct Case {
    ToggleFog::ToggleType type;
    std::vector<const char*> present;
    const char* a;
    const char* b;
  };
  // The cases fix the order of preference. HillsAndEdges wins over HillsAndEdges03, and only
  // HillsAndEdges02 serves as the second object: with 03 alone beside the first, objB stays empty.
  // "Mist " with its blank wins over Mist04, and plain "Mist" is passed over even when it is
  // there.
  const Case cases[] = {
      {ToggleFog::ToggleType::Hills,
       {"HillsAndEdges03", "HillsAndEdges02"},
       "HillsAndEdges03",
       "HillsAndEdges02"},
      {ToggleFog::ToggleType::Hills,
       {"HillsAndEdges", "HillsAndEdges03"},
       "HillsAndEdges",
       nullptr},
      {ToggleFog::ToggleType::Mist, {"Mist", "Mist04", "Mist "}, "Mist ", nullptr},
      {ToggleFog::ToggleType::Mist, {"Mist", "Mist04"}, "Mist04", nullptr},
      {ToggleFog::ToggleType::Rain, {"Rain"}, "Rain", nullptr},
  };
  for (const Case& c : cases) {
    // The scene is registered anew for each case, since its builder captures that case by
    // reference; it must run before the loop moves on, which the immediate load ensures. The load
    // also has to clear the last case's objects: HillsAndEdges02 left over from the first would
    // fill objB in the second.
    SceneManager::ClearRegistry();
    SceneManager::Register("Stage", [&](Scene&) {
      for (const char* name : c.present) GameObject::Create(name);
    });
    LoadSceneNow("Stage");
    ToggleFog* fog = Make("Toggle")->AddComponent<ToggleFog>();
    fog->type = c.type;
    fog->GetObject();
    ASSERT_TRUE(fog->objA) << c.a;
    EXPECT_EQ(fog->objA->name(), c.a);
    // A missing object and a null name both read as an empty string, so one comparison covers
    // both.
    EXPECT_EQ(fog->objB ? fog->objB->name() : "", c.b ? c.b : "") << c.a;
  }
}

// GetObject is not called for the hills toggle, so it has to find both objects by itself, and one
// press must move the two together.
TEST_F(DevTogglesTest, TheSceneryToggleHidesAndShowsBothHillsAndDoesNothingWithoutScenery) {
  GameObject* hills = Make("HillsAndEdges");
  GameObject* second = Make("HillsAndEdges02");
  ToggleFog* fog = Make("Toggle")->AddComponent<ToggleFog>();
  fog->image = MakeImage("Image");
  fog->ToggleFogObject();
  EXPECT_FALSE(hills->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(Grey(fog->image.get()));
  fog->ToggleFogObject();
  EXPECT_TRUE(hills->activeSelf() && second->activeSelf());
  EXPECT_TRUE(White(fog->image.get()));

  ToggleFog* rain = Make("RainToggle")->AddComponent<ToggleFog>();
  rain->type = ToggleFog::ToggleType::Rain;
  rain->GetObject();  // made as hills, looked up again as rain
  rain->image = MakeImage("RainImage");
  // Red is neither of the toggle's two colours, so a press that touched the image without any rain
  // to switch would show, whichever way it went.
  rain->image->SetColor(Color::red);
  for (int i = 0; i < 3; ++i) rain->ToggleFogObject();
  EXPECT_FALSE(rain->objA);
  EXPECT_EQ(rain->image->color(), Color::red);
}

TEST_F(DevTogglesTest, TheBlendModeButtonStepsThroughFourRenderModesKeepingTheBlendMode) {
  GameObject* go = Make("Light");
  BlendModeEffect* effect = go->AddComponent<BlendModeEffect>();
  effect->SetBlendMode(BlendMode::Overlay, 2);
  BlendModeTest_SwitchBlendMode* s = go->AddComponent<BlendModeTest_SwitchBlendMode>();
  // The effect starts at render mode 2, so the steps are 3, then round to 0, then 1 and back to 2.
  // A step that set the blend mode as well would lose Overlay.
  for (int expected : {3, 0, 1, 2}) {
    s->Toggle();
    EXPECT_EQ(effect->renderMode(), expected);
    EXPECT_EQ(effect->blendMode(), BlendMode::Overlay);
  }
}

TEST_F(DevTogglesTest, F8ShowsAndHidesTheCanvas) {
  GameObject* canvas = Make("DebugCanvas");
  // The toggle sits on an object of its own. Hiding the canvas therefore leaves the toggle's
  // object active, and the second press can still bring the canvas back.
  Make("Keys")->AddComponent<DebugCanvasToggle>()->canvas = canvas;
  InputDriver::Key("f8");
  StepFrames(2);
  EXPECT_FALSE(canvas->activeSelf());
  InputDriver::Key("f8");
  StepFrames(2);
  EXPECT_TRUE(canvas->activeSelf());
}

// The same key is pressed twice in the same level, with only the free camera's flag changed
// between, so the flag alone decides the outcome.
TEST_F(DevTogglesTest, RRestartsAtTheTitleWithAnEmptySaveButNotWhileTheFreeCameraFlies) {
  SceneManager::ClearRegistry();
  SceneManager::Register("TitleScreen_New", [](Scene&) {});
  SceneManager::Register("Level1",
                         [](Scene&) { GameObject::Create("Keys")->AddComponent<RestartLevel>(); });
  LoadSceneNow("Level1");
  SaveSystem::SetInt("Level", 2);
  SaveSystem::SaveToFile();
  const std::string save = (dataDir_ / "savegame.hvk").string();
  SaveSystem::WaitForWrites();  // saves reach the disk off the frame
  // The file must be full before the key is pressed, or the size of 0 at the end would prove
  // nothing.
  ASSERT_EQ(File::ReadAllBytes(save)->size(), SaveSystem::kFileSize);

  FancyCam::freeMove = true;  // R is the free camera's key for up
  InputDriver::Key("r");
  StepFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level1");
  // Waiting matters here too: a save wrongly emptied by the first press might still be on its way
  // to the disk, and the old size would hide it.
  SaveSystem::WaitForWrites();
  EXPECT_EQ(File::ReadAllBytes(save)->size(), SaveSystem::kFileSize);

  // The flag is static and not tied to this scene, so it is put back by hand before the second
  // press.
  FancyCam::freeMove = false;
  InputDriver::Key("r");
  StepFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TitleScreen_New");
  SaveSystem::WaitForWrites();
  EXPECT_EQ(File::ReadAllBytes(save)->size(), 0u);
  EXPECT_EQ(SaveSystem::CurrentLevel, 0);
}

TEST_F(DevTogglesTest, TheWindReadOutShowsFourAndTwoDecimals) {
  GameObject* go = Make("Wind");
  Text* text = go->AddComponent<Text>();
  go->AddComponent<ForceDebug>();
  // Both values are static and set before the step, because the text is written during the frame.
  // 0.123456 rounds up to 0.1235, and 271.004 keeps its two zeros as 271.00.
  WindAndForce::CurrentForce = 0.123456f;
  WindAndForce::ClockAngle = 271.004f;
  StepFrames(1);
  EXPECT_EQ(text->text(), "0.1235\n271.00");
}

TEST_F(DevTogglesTest, TheItemKeyShowsItsItemOnlyInTheEditor) {
  GameObject* go = Make("Spawner");
  ComplexUiItemSpawnTest* spawn = go->AddComponent<ComplexUiItemSpawnTest>();
  // The stage has no display, so the item can never appear; the log line saying so is the evidence
  // that the key was acted on.
  spawn->item = Make("Item")->AddComponent<UIItemDisplay::Complex_UIItem>();
  InputDriver::Key("i");
  StepFrames(2);
  EXPECT_FALSE(LogContains("'Item' is not shown"));
  Application::SetIsEditor(true);
  InputDriver::Key("i");
  StepFrames(2);
  EXPECT_TRUE(LogContains("'Item' is not shown"));  // asked for; this stage has no display
}

// The frame counter averages the frame time over half a second of real time.
class FrameCounterTest : public DevTogglesTest {
 protected:
  // Text and counter share one object and are not linked by hand, so the counter has to find its
  // text there.
  void SetUp() override {
    DevTogglesTest::SetUp();
    GameObject* go = Make("FPS");
    text = go->AddComponent<Text>();
    counter = go->AddComponent<FrameCounter>();
  }
  Text* text = nullptr;
  FrameCounter* counter = nullptr;
};

// The table is indexed by the number itself: entry 7 holds "07", and three digits stay as they
// are.
TEST_F(FrameCounterTest, NumbersAreTwoDigitsAtLeast) {
  EXPECT_EQ(counter->numbers[0], "00");
  EXPECT_EQ(counter->numbers[7], "07");
  EXPECT_EQ(counter->numbers[60], "60");
  EXPECT_EQ(counter->numbers[199], "199");
}

// The last case runs at 240 frames a second and must still read 60, which shows the cap.
TEST_F(FrameCounterTest, ReadsTheAverageRateAndNeverMoreThanSixty) {
  struct Case {
    float dt;
    const char* shown;
  };
  for (const Case& c : {Case{1.0f / 32, "32"}, Case{1.0f / 20, "20"}, Case{1.0f / 240, "60"}}) {
    StepSeconds(0.6f, c.dt);  // at least one reading at this rate
    // The first stretch may hold a reading that mixes in frames of the previous rate. The second
    // is again longer than the half second between readings, so the text it leaves belongs to this
    // rate alone.
    StepSeconds(0.6f, c.dt);
    EXPECT_EQ(text->text(), c.shown) << c.dt;
    // Even at 240 frames a second, half a second counts only about 120 frames; a count that was
    // not reset at each reading would climb past 200 over the stretches.
    EXPECT_LT(counter->frames, 200);
  }
}

TEST_F(FrameCounterTest, AReadingWithNoFrameCountedShowsZeroZero) {
  // One stall longer than the step: the first check after enabling has nothing counted.
  StepFrames(1, 0.75f);
  EXPECT_EQ(text->text(), "00");
  EXPECT_EQ(counter->frames, 0);
}

}  // namespace
}  // namespace game
