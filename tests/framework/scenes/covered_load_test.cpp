/*
 * Plays whole scene changes behind a black cover and checks which scenes load, when, and how the
 * cover moves. The fixture's title scene holds two independent set-ups: a ScreenManager with a
 * FadeSprite cover, and a SceneChanger driven by a FadeToBlack. Each test starts one of them,
 * steps the game clock, and compares the loads recorded by SceneFlowTest with the sprite's alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/scenes/fade_sprite.h"
#include "framework/scenes/fade_to_black.h"
#include "framework/scenes/scene_changer.h"
#include "framework/scenes/scene_loading.h"
#include "framework/scenes/screen_manager.h"
#include "tests/framework/scenes/scene_fixture.h"

namespace game::testing {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

class CoveredLoadTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    SceneFlowTest::SetUp();
    // Must be set before LoadTitle, because the title's builder calls it while the scene is being
    // built; that call also fills the pointers below.
    buildTitle = [this] {
      GameObject* keep = GameObject::Create("Keep");
      keep->AddComponent<KeepAcrossLoads>();
      manager = keep->AddComponent<ScreenManager>();
      GameObject* coverGo = GameObject::Create("Cover");
      // As a child of Keep, the cover is carried across scene loads together with the manager.
      coverGo->transform()->SetParent(keep->transform(), false);
      cover = coverGo->AddComponent<SpriteRenderer>();
      manager->m_blackScreenCover = coverGo->AddComponent<FadeSprite>();
      manager->m_blackScreenCover->m_fadeSpeed = 4;  // a quarter second each way

      GameObject* changerGo = GameObject::Create("Changer");
      changer = changerGo->AddComponent<SceneChanger>();
      fade = changerGo->AddComponent<FadeToBlack>();
      blackSprite = changerGo->AddComponent<SpriteRenderer>();
      fade->sprite = blackSprite;
      fade->sceneChanger = changer;
      fade->fadeInTime = fade->fadeOutTime = 0.5f;
      changer->fade = fade;
    };
    LoadTitle();
    StepFrames(1);
    SceneLoading::sceneToLoad = "Level1";  // left over from an earlier load
  }

  ScreenManager* manager = nullptr;
  SpriteRenderer* cover = nullptr;
  SceneChanger* changer = nullptr;
  FadeToBlack* fade = nullptr;
  SpriteRenderer* blackSprite = nullptr;
};

TEST_F(CoveredLoadTest, SisterSceneIsAddedUnderTheCoverForTheMinimumTime) {
  manager->BeginIsolde();
  float coverRisesAgain = -1;
  // Six seconds at 32 frames each. The alpha is sampled on both sides of every frame, so the first
  // rise after the second load marks the moment the cover starts to close again. If that never
  // happens, the time stays -1 and the duration check fails.
  for (int i = 0; i < 32 * 6; ++i) {
    float before = cover->color.a;
    StepFrames(1);
    bool added = LoadedNames().size() == 2;
    if (added && coverRisesAgain < 0 && cover->color.a > before) coverRisesAgain = Time::time();
  }
  // An ASSERT, because loaded[1] is read below and exists only if both loads happened.
  ASSERT_EQ(LoadedNames(), (Strings{"LoadingScene", "VarnIsolde"})) << "never the stale target";
  EXPECT_EQ(SceneManager::sceneCount(), 2) << "the loading scene stays beside the added one";
  EXPECT_GE(coverRisesAgain - loaded[1].time, manager->m_minDuration)
      << "the cover closes no sooner than the minimum after the add began";
  EXPECT_EQ(cover->color.a, 0.0f) << "open again at the end";
}

TEST_F(CoveredLoadTest, OneFadeToBlackRequestRunsTheLoaderOnce) {
  fade->HelloLoadingScreen();
  StepSeconds(0.25f);
  // Half of the 0.5 second fade gives alpha 0.5. One frame moves it by 1/32 / 0.5 = 0.0625, so the
  // tolerance allows about one frame of offset.
  EXPECT_NEAR(blackSprite->color.a, 0.5f, 0.07f) << "linear over the game clock";
  EXPECT_EQ(blackSprite->color.r, 0.0f);
  StepSeconds(10.0f);
  EXPECT_EQ(LoadedNames(), (Strings{"LoadingScene", "VornBrenna"}))
      << "the loader's own cover at full black starts no second loader";
  EXPECT_FALSE(changer->loading());
  EXPECT_EQ(blackSprite->color.a, 0.0f);

  // A later request runs the loader once more, and only once.
  fade->HelloLoadingScreen();
  StepSeconds(10.0f);
  // The list is not cleared between requests: two loads from each run make four, and a stray extra
  // loader would add more.
  EXPECT_EQ(LoadedNames().size(), 4u);
}

}  // namespace
}  // namespace game::testing
