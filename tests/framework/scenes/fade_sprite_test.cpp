/*
 * Checks how FadeSprite moves a sprite's alpha between its two bounds, one step per frame. The
 * tests make a fader, set its fields, let one frame start it, then run FadeIn or FadeOut as
 * routines and read the alpha back. Time advances 32 frames to the second, so the expected values
 * are frame counts times speed / 32.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/scenes/fade_sprite.h"
#include "tests/framework/fade/routine_probe.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class FadeSpriteTest : public test::EngineTest {
 protected:
  // Points sprite at the newest object, so in a loop the checks follow the current fader. Without
  // a sprite the pointer is left as it was.
  FadeSprite* Fader(bool withSprite = true) {
    GameObject* go = Make("Cover");
    if (withSprite) sprite = go->AddComponent<SpriteRenderer>();
    return go->AddComponent<FadeSprite>();
  }
  SpriteRenderer* sprite = nullptr;
};

TEST_F(FadeSpriteTest, StartSetsTheAlphaAndMayFadeAtOnce) {
  struct Case {
    bool startsVisible, fadeOnAwake;
    float atStart, afterAFewFrames;
  };
  // Four frames at the default speed of 1 move the alpha by 4/32 = 0.125: up from 0.2 to 0.325, or
  // down from 0.9 to 0.775.
  for (Case c : {Case{false, false, 0.2f, 0.2f}, Case{true, false, 0.9f, 0.9f},
                 Case{false, true, 0.2f, 0.2f + 4.0f / 32.0f},
                 Case{true, true, 0.9f, 0.9f - 4.0f / 32.0f}}) {
    FadeSprite* f = Fader();
    // The fields are set before the first frame because the start-up in that frame applies them.
    f->m_minAlpha = 0.2f;
    f->m_maxAlpha = 0.9f;
    f->m_startsVisible = c.startsVisible;
    f->m_fadeOnAwake = c.fadeOnAwake;
    StepFrames(1);
    EXPECT_FLOAT_EQ(sprite->color.a, c.atStart);
    StepFrames(4);
    EXPECT_NEAR(sprite->color.a, c.afterAFewFrames, 1e-5f) << c.startsVisible << c.fadeOnAwake;
    f->gameObject()->SetActive(false);
  }
}

TEST_F(FadeSpriteTest, AFullFadeAtTheDefaultSpeedTakesASecond) {
  FadeSprite* f = Fader();
  StepFrames(1);
  RoutineHandle h = f->StartRoutine(f->FadeIn());
  EXPECT_EQ(sprite->color.a, 0.0f) << "the first change comes one frame after the start";
  // 31 steps reach 31/32, just short of the bound; the 32nd lands on it and ends the routine.
  StepFrames(31);
  EXPECT_LT(sprite->color.a, 1.0f);
  StepFrames(1);
  EXPECT_EQ(sprite->color.a, 1.0f) << "set to the bound exactly";
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(h.IsRunning());
  f->StartRoutine(f->FadeOut());
  StepFrames(32);
  EXPECT_TRUE(f->isHidden());
}

TEST_F(FadeSpriteTest, ContinuousFadesTurnRoundForEver) {
  FadeSprite* f = Fader();
  f->m_continuous = true;
  f->m_fadeSpeed = 4;
  StepFrames(1);
  f->StartRoutine(f->FadeIn());
  int turns = 0;
  float last = sprite->color.a;
  bool rising = true;
  // At speed 4 a step is 4/32 = 0.125, so one way takes about 8 frames and 128 frames hold roughly
  // 16 turns. Asking for 6 leaves room for frames spent at the bounds.
  for (int i = 0; i < 32 * 4; ++i) {
    StepFrames(1);
    float a = sprite->color.a;
    // Frames without a change are skipped, since a pause at a bound is not a turn.
    if (a != last && (a > last) != rising) {
      rising = !rising;
      ++turns;
    }
    last = a;
    ASSERT_GE(a, 0.0f);
    ASSERT_LE(a, 1.0f);
  }
  EXPECT_GE(turns, 6) << "a quarter second each way for four seconds";
}

TEST_F(FadeSpriteTest, EqualBoundsEndBothFadesOnTheirFirstStep) {
  // With no distance to cover, a continuous fade could turn round without end, so both modes must
  // finish.
  for (bool continuous : {false, true}) {
    FadeSprite* f = Fader();
    f->m_minAlpha = f->m_maxAlpha = 0.5f;
    f->m_continuous = continuous;
    StepFrames(1);
    EXPECT_TRUE(EndsAtOnce(f, f->FadeIn())) << continuous;
    EXPECT_TRUE(EndsAtOnce(f, f->FadeOut())) << continuous;
    EXPECT_EQ(sprite->color.a, 0.5f);
    f->gameObject()->SetActive(false);
  }
}

TEST_F(FadeSpriteTest, WithoutASpriteItSaysSoAndNeverFades) {
  FadeSprite* f = Fader(false);
  f->m_fadeOnAwake = true;
  StepFrames(1);
  EXPECT_EQ(LogLines(LogType::Error),
            std::vector<std::string>{"FadeSprite: No SpriteRenderer found!"});
  EXPECT_TRUE(EndsAtOnce(f, f->FadeIn()));
  // Both queries answer false without a sprite, so neither can be used as the opposite of the
  // other.
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->isHidden());
}

}  // namespace
}  // namespace game::testing
