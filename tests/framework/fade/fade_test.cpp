/*
 * These tests step a scene with the effect rig through its fades at 1/32 s a frame and check the
 * overlay, its colour, the shared static state and the vignette factor. Loading runs no frame, so
 * the start-up fade in begins with a test's first StepFrames. Later fades are started through Run
 * and take their first step inside that call. Each fade that starts raises fadeCallNumber, and an
 * older fade that is overtaken ends without touching the overlay. NoFadeTest covers the static
 * entries when no fade exists.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/framework/fade/routine_probe.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class FadeTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::Register("FadeScene", [this](Scene&) { rig.Build(); });
    LoadSceneNow("FadeScene");
  }

  // Runs a fade on the fade's own object, as the rooms and the credits do.
  void Run(bool fadeIn, float seconds) { rig.fade->StartRoutine(Fade::FadeAnim(fadeIn, seconds)); }
  bool Covered() const { return rig.fadeObject->activeSelf(); }

  EffectRig rig;
};

TEST_F(FadeTest, SceneStartFadesInFromTheGradientColourOverFourSeconds) {
  EXPECT_FALSE(Covered()) << "the enabled fade hides its overlay";
  StepFrames(1);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Fade::fadeCallNumber, 1);
  EXPECT_NEAR(rig.fade->visibility, 0.0f, 0.001f) << "a fade in reads the curve backwards";
  EXPECT_NEAR(rig.FadeColor().r, 0.0f, 0.01f) << "starts at the gradient colour (black)";
  EXPECT_NEAR(Fade::VignetteFactor(), 1.0f, 0.001f);

  // 4 s at 1/32 s: 128 steps; the routine sees lerp >= 1 one frame later.
  StepFrames(127);
  EXPECT_TRUE(Covered());
  EXPECT_FLOAT_EQ(Fade::lerp, 1.0f);
  StepFrames(1);
  EXPECT_FALSE(Covered());
  EXPECT_FLOAT_EQ(rig.fade->visibility, 1.0f) << "back at its start value";
  EXPECT_FLOAT_EQ(Fade::VignetteFactor(), 0.35f);
  EXPECT_EQ(rig.FadeColor(), Color::white) << "multiplying: the neutral colour";
}

TEST_F(FadeTest, FadingCoversTheFirstTwentiethOfAFade) {
  struct Case {
    float seconds;
    int blockedSteps;  // steps with lerp below 0.05 (1/32 s each)
  };
  // 0.1 s of a 2-second fade, 0.2 s of the 4-second start-up fade.
  StepFrames(1);
  // A 2-second fade has 64 steps, so lerp after step 3 is 3/64 = 0.047 and after step 4 is 0.0625:
  // three blocked steps. With 128 steps, 6/128 = 0.047 still blocks and 7/128 = 0.055 does not:
  // six.
  for (Case c : {Case{2.0f, 3}, Case{4.0f, 6}}) {
    Run(true, c.seconds);
    // The loop counts up to and including the first step that is past the window, hence the minus
    // one in the comparison.
    int steps = 1;  // the first step runs at the start
    while (Fade::Fading()) {
      StepFrames(1);
      ++steps;
    }
    EXPECT_EQ(steps - 1, c.blockedSteps) << c.seconds;
    EXPECT_GE(Fade::lerp, 0.05f);
    EXPECT_TRUE(Covered()) << "the fade runs on after the window";
  }
}

TEST_F(FadeTest, ANewerFadeOutStopsTheFadeInWithoutUncovering) {
  StepFrames(64);  // half way through the start-up fade in
  float half = rig.fade->visibility;
  ASSERT_GT(half, 0.1f);
  ASSERT_LT(half, 0.9f);

  Run(false, 1.0f);
  EXPECT_EQ(Fade::fadeCallNumber, 2);
  EXPECT_NEAR(rig.fade->visibility, half, 0.02f) << "starts from the current visibility";
  EXPECT_NEAR(rig.FadeColor().r, 1.0f, 0.05f) << "and from the neutral colour: a jump to clear";
  StepFrames(1);
  EXPECT_TRUE(Covered()) << "the superseded fade in ended without hiding the overlay";

  // One second is 32 steps, so 40 frames carry the fade out past its end, and a late uncovering
  // would show here.
  StepFrames(40);
  EXPECT_FLOAT_EQ(rig.fade->visibility, 1.0f);
  EXPECT_EQ(rig.FadeColor(), Color::black);
  EXPECT_TRUE(Covered()) << "a fade out leaves the screen covered";
}

TEST_F(FadeTest, OnlyTheNewestFadeInHidesTheOverlay) {
  StepFrames(10);
  Run(true, 1.0f);
  StepFrames(1);
  EXPECT_TRUE(Covered()) << "the start-up fade ended at its next step and left the overlay";
  // The one-second fade needs 32 steps: one inside Run, one in the frame above and these 30. It
  // reaches lerp 1 here but hides the overlay only in the following frame, when the routine
  // resumes.
  StepFrames(30);
  EXPECT_TRUE(Covered());
  StepFrames(1);
  EXPECT_FALSE(Covered());
}

TEST_F(FadeTest, ZeroLengthFadeIsOverOnTheNextFrame) {
  StepFrames(1);
  // With no duration the first step, taken inside the start call, already lands on lerp 1. The
  // fade in below needs one more frame only because hiding the overlay comes after the routine's
  // wait.
  Run(false, 0.0f);
  EXPECT_FLOAT_EQ(Fade::lerp, 1.0f);
  EXPECT_FLOAT_EQ(rig.fade->visibility, 1.0f);
  Run(true, 0.0f);
  EXPECT_TRUE(Covered());
  StepFrames(1);
  EXPECT_FALSE(Covered());
}

TEST_F(FadeTest, ToggledOffFadeKeepsThePictureButStillTakesItsTime) {
  StepFrames(1);
  EffectCam::ToggledOn = false;
  // Red differs from the neutral white, so a fade that still wrote its gradient would show up in
  // the frames checked below.
  EffectCam::SetGradientColor(Color::red);
  Run(false, 1.0f);
  for (int i = 0; i < 33; ++i) {
    ASSERT_EQ(rig.FadeColor(), Color::white) << "frame " << i;
    StepFrames(1);
  }
  EXPECT_EQ(Fade::fadeCallNumber, 2);
  EXPECT_FLOAT_EQ(rig.fade->visibility, 1.0f);
  Run(true, 0.5f);
  // Half a second is 16 steps, one taken inside Run and 15 here, so the overlay goes in the next
  // frame just as with the effects on.
  StepFrames(15);
  EXPECT_TRUE(Covered());
  StepFrames(1);
  EXPECT_FALSE(Covered()) << "still hides the overlay at the end of a fade in";
}

TEST_F(FadeTest, GradientColourAndModeReachFadeAndVignette) {
  StepFrames(1);
  EffectCam::SetGradientColor(Color::red);
  EXPECT_EQ(Fade::color, Color::red);
  EXPECT_EQ(rig.FadeColor(), Color::red) << "written at once";
  EXPECT_EQ(rig.vignette->gradientColor, Color::red);
  EXPECT_EQ(rig.skin->sharedMaterial()->GetColor(Vignette::GradientColor), Color::red);

  // The material is kept for a pointer comparison: setting the mode already in force must leave
  // the same object on the sprite, not an equal copy.
  auto fadeMaterial = rig.sprite->sharedMaterial();
  EffectCam::SetGradientMultiply(true);
  EXPECT_EQ(rig.sprite->sharedMaterial(), fadeMaterial) << "the mode in force changes nothing";
  EXPECT_EQ(rig.skin->sharedMaterial(), rig.vignetteMulti);

  EffectCam::SetGradientMultiply(false);
  EXPECT_FALSE(Fade::multiply);
  EXPECT_EQ(rig.sprite->sharedMaterial(), rig.fadeAdd);
  EXPECT_EQ(rig.skin->sharedMaterial(), rig.vignetteAdd);
  EXPECT_FALSE(rig.vignette->multiply);

  // Adding: the neutral colour is black, so a fade in ends on black.
  Run(true, 0.25f);
  // A quarter second is 8 steps, one of them inside Run, and the routine finishes a frame later.
  // Nine frames are therefore enough to reach the resting colour.
  StepFrames(9);
  EXPECT_EQ(rig.FadeColor(), Color::black);
}

TEST_F(FadeTest, HideFadeUncoversAtOnce) {
  StepFrames(1);
  ASSERT_TRUE(Covered());
  Fade::HideFade();
  EXPECT_FALSE(Covered());
}

class NoFadeTest : public test::EngineTest {};

// An empty component that serves only as the owner on which the probe routine is started.
struct Runner : Component {};

TEST_F(NoFadeTest, SceneWithoutEffectsIgnoresEveryStaticEntry) {
  Make("Host");
  EXPECT_FALSE(Fade::Fading());
  EXPECT_FLOAT_EQ(Fade::VignetteFactor(), 1.0f);
  Fade::HideFade();
  Vignette::SetSettings({2.0f, 3.0f});
  EffectCam::SetGradientColor(Color::red);
  EffectCam::SetGradientMultiply(false);
  EXPECT_EQ(Fade::color, Color::black);
  EXPECT_TRUE(Fade::multiply);

  // The routine is lazy: its body runs when it is started, so the counter stays at 0 here. It
  // stays at 0 after the run as well, because the body leaves before counting a call.
  Routine r = Fade::FadeAnim(false, 1.0f);
  EXPECT_EQ(Fade::fadeCallNumber, 0) << "creating the routine does nothing";
  EXPECT_TRUE(EndsAtOnce(Make("Runner")->AddComponent<Runner>(), std::move(r)))
      << "ends at once without a fade";
  EXPECT_EQ(Fade::fadeCallNumber, 0);
}

}  // namespace
}  // namespace game::testing
