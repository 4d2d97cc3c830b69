/*
 * These tests check how the effect camera maps viewport points, throttles handheld devices,
 * switches effects on and keeps its cached instance. Load registers a one-scene registry whose
 * callback builds the rig and attaches an anti-aliasing component, then loads that scene at once.
 * The callback fills the fixture's rig and fxaa pointers, so a test reads them only after Load.
 * Settings that the load reacts to, such as platform or editor mode, are set before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class EffectCamTest : public test::EngineTest {
 protected:
  void Load(const std::string& sceneName) {
    SceneManager::ClearRegistry();
    SceneManager::Register(sceneName, [this](Scene&) {
      rig.Build();
      fxaa = rig.root->AddComponent<AntiAliasing>();
      rig.effectCam->fxaa = fxaa;
    });
    LoadSceneNow(sceneName);
  }

  EffectRig rig;
  AntiAliasing* fxaa = nullptr;
};

TEST_F(EffectCamTest, ViewportPointsMapOntoTheHalfView) {
  Load("Level1");
  EXPECT_EQ(rig.effectCam->Scale(), Vector3(10, 5, 0)) << "size 5, aspect 2";
  struct Case {
    Vector2 view;
    Vector3 local;
  };
  // Each view axis is stretched from 0..1 to -1..1 and multiplied by the half size: 0.25 gives
  // -0.5 x 10 = -5 and 0.75 gives 0.5 x 5 = 2.5. The distance passes through as z.
  for (Case c : {Case{{0.5f, 0.5f}, {0, 0, 3}}, Case{{0, 0}, {-10, -5, 3}},
                 Case{{1, 1}, {10, 5, 3}}, Case{{0.25f, 0.75f}, {-5, 2.5f, 3}}}) {
    EXPECT_EQ(rig.effectCam->GetPosition(c.view, 3), c.local) << c.view.x << "," << c.view.y;
  }
}

TEST_F(EffectCamTest, WithoutACameraTheViewHasNoSizeAndSaysSoOnce) {
  Load("Level1");
  rig.effectCam->cam = nullptr;
  EXPECT_EQ(rig.effectCam->GetPosition({1, 1}, 2), Vector3(0, 0, 2));
  rig.effectCam->Scale();
  EXPECT_EQ(LogCount("no camera set"), 1u);
}

TEST_F(EffectCamTest, HandheldsRunAtThirtyFramesWithoutAntiAliasing) {
  struct Case {
    RuntimePlatform platform;
    int frameRate;
    bool antiAliasing;
  };
  for (Case c :
       {Case{RuntimePlatform::Android, 30, false}, Case{RuntimePlatform::IPhonePlayer, 30, false},
        Case{RuntimePlatform::WindowsPlayer, -1, true}}) {
    Application::SetPlatform(c.platform);
    Application::SetTargetFrameRate(-1);
    Load("Level1");
    EXPECT_EQ(Application::targetFrameRate(), c.frameRate) << static_cast<int>(c.platform);
    EXPECT_EQ(fxaa->enabled(), c.antiAliasing) << static_cast<int>(c.platform);
  }
}

TEST_F(EffectCamTest, EnablingTurnsTheEffectsOnExceptOnTheEditorsTitle) {
  struct Case {
    bool editor;
    const char* scene;
    bool toggledOn;
  };
  for (Case c : {Case{false, "TitleScreen_New", true}, Case{true, "TitleScreen_New", false},
                 Case{true, "Level2", true}}) {
    Application::SetIsEditor(c.editor);
    // Starting from the opposite value means a pass requires the load itself to write the flag, in
    // both directions.
    EffectCam::ToggledOn = !c.toggledOn;
    Load(c.scene);
    EXPECT_EQ(EffectCam::ToggledOn, c.toggledOn) << c.scene << " editor " << c.editor;
  }
}

TEST_F(EffectCamTest, CreatingAnotherEffectCameraLeavesTheCachedOneAlone) {
  Load("Level1");
  EffectCam* first = rig.effectCam;
  EffectCam* second = Make("SecondEffectCam")->AddComponent<EffectCam>();
  ASSERT_EQ(EffectCam::Inst(), first) << "the search finds the scene's first";
  first->gameObject()->SetActive(false);
  // This call moves the cache: it searches again while the first camera is inactive and stores the
  // second. Without it, reactivating the first would leave the first cached.
  ASSERT_EQ(EffectCam::Inst(), second);
  first->gameObject()->SetActive(true);
  ASSERT_EQ(EffectCam::Inst(), second) << "still active: kept";
  // Its own creation step replaces the base's, which would search again and cache the
  // scene's first.
  Make("ThirdEffectCam")->AddComponent<EffectCam>();
  EXPECT_EQ(EffectCam::Inst(), second);
}

}  // namespace
}  // namespace game::testing
