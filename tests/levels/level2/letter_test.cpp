/*
 * Taps through the letter's animation up to the point where the key can be taken and on to its
 * end. The first tap starts the animation, which halts itself at the break point; the second takes
 * the key and lets it run on. The key counts as owned, and is saved, only when the animation
 * reaches its end. ClickedCanFade both handles a tap and returns whether that tap may close the
 * view, so each call to it in these tests moves the letter on.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "framework/save/save_system.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/letter_anim_events.h"
#include "levels/level2/letter_key_sparks.h"
#include "levels/level2/open_letter.h"
#include "scenes/level2/letter_piece.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

// The letter's view shown by hand, as the full-screen display would switch it on, with
// the key's icon on the effect camera's canvas.
class LetterTest : public Level2PartTest {
 protected:
  void OpenLetterView() {
    Open([this](SceneBuilder& b) {
      SceneNode canvas = b.Object("FrontCanvas", rig.effects.root);
      icon = canvas.Child("ItemIcons").Child("KeyIcon").Inactive().get();
      view = BuildLetterView(b, nullptr, true);
    });
    view.root->SetActive(true);
    StepFrames(2);
    // Drops the sounds made while the view was being switched on, so the tests count only what the
    // taps cause.
    engine::Aurix::ClearCalls();
  }
  engine::Animator* Anim() const { return view.root->GetComponent<engine::Animator>(); }
  LetterView view;
  engine::GameObject* icon = nullptr;
};

TEST_F(LetterTest, TheKeyIsTakenAtTheBreakPointAndCountsOnlyWhenTheAnimationEnds) {
  OpenLetterView();
  StepSeconds(1);
  EXPECT_TRUE(Events().empty()) << "the closed letter stands still";
  EXPECT_FALSE(view.letter->ClickedCanFade());
  EXPECT_EQ(Events(), std::vector<std::string>{"pb_evnelope_turn@LetterView"});
  // Stepping 0.3 s beyond the mark does no harm, because the animator's speed is 0 from the break
  // point until the key is taken.
  StepSeconds(LetterMarks::kBreak + 0.3f);
  EXPECT_EQ(CountOf("pb_envelope_open@LetterView"), 1);
  EXPECT_EQ(CountOf("pb_evnelope_turn@LetterView"), 2);
  EXPECT_EQ(CountOf("parchment@LetterView"), 1);
  EXPECT_EQ(CountOf("intr_press_bre@LetterView"), 1);
  EXPECT_EQ(CountOf("pb_key_sparkle@LetterView"), 1);
  EXPECT_TRUE(view.events->canCollectKey);
  EXPECT_EQ(Anim()->speed, 0) << "halted at the break point";
  StepSeconds(1);
  EXPECT_FALSE(view.events->animationIsDone);

  EXPECT_FALSE(view.letter->ClickedCanFade()) << "the tap takes the key, it closes nothing";
  EXPECT_EQ(CountOf("general_collect_collectible@LetterView"), 1);
  EXPECT_TRUE(view.events->collectedKey);
  EXPECT_EQ(Anim()->speed, 1);
  EXPECT_FALSE(ClockShopOpening::HasSecretKey) << "not at the click that collects it";
  EXPECT_FALSE(view.letter->AnimationDone());
  StepSeconds(0.3f);
  EXPECT_TRUE(icon->activeSelf()) << "the key's icon once the sparks go";
  // The 0.3 s already stepped since the key was taken serves as the margin for reaching the end
  // mark.
  StepSeconds(LetterMarks::kEnd - LetterMarks::kBreak);
  EXPECT_TRUE(ClockShopOpening::HasSecretKey);
  EXPECT_TRUE(SaveSystem::GetBool("02.Key", false));
  EXPECT_TRUE(view.letter->AnimationDone()) << "a swipe may close it now";
  // Even with the animation done, a tap that misses the letter does not close it.
  EXPECT_FALSE(view.letter->NotClickedCanFade());
  EXPECT_EQ(CountOf("general_collect_collectible@LetterView"), 1);
}

TEST_F(LetterTest, LeavingBeforeTheEndKeepsTheKeyUntaken) {
  OpenLetterView();
  view.letter->ClickedCanFade();
  StepSeconds(LetterMarks::kBreak + 0.1f);
  // This tap collects the key, but the view goes off a frame later, before the end mark that would
  // make it count.
  view.letter->ClickedCanFade();
  StepFrames(1);
  view.root->SetActive(false);
  // Time runs on with the view off to show that nothing left pending grants the key afterwards.
  StepSeconds(2);
  EXPECT_FALSE(ClockShopOpening::HasSecretKey);
  EXPECT_FALSE(SaveSystem::GetBool("02.Key", false));
}

TEST_F(LetterTest, TapsBeforeTheKeyCanBeTakenDoNoMoreThanTheFirst) {
  OpenLetterView();
  view.letter->ClickedCanFade();
  StepSeconds(0.3f);
  // At 0.3 s the letter is opening and canCollectKey is not yet set, so the tap is swallowed.
  EXPECT_FALSE(view.letter->ClickedCanFade());
  EXPECT_FALSE(view.events->collectedKey);
  EXPECT_EQ(CountOf("pb_evnelope_turn@LetterView"), 1) << "no second turn sound";
}

TEST_F(LetterTest, AnOpenedLetterWithAnimDoneClosesOnATap) {
  OpenLetterView();
  view.letter->animDone = true;
  EXPECT_FALSE(view.letter->ClickedCanFade()) << "the first tap opens it";
  // The first tap is always spent on opening; with animDone set by hand the second finds nothing
  // left to wait for and may close the view.
  EXPECT_TRUE(view.letter->ClickedCanFade());
}

TEST_F(LetterTest, ALetterOpenedBeforeStandsAtItsEnd) {
  // Set before the view is built, because the letter chooses between closed and opened when it is
  // switched on.
  ClockShopOpening::HasSecretKey = true;
  OpenLetterView();
  EXPECT_FLOAT_EQ(Anim()->GetFloat(OpenLetter::Open), OpenLetter::kOpenedPose);
  // The opened pose is held with the animator stopped, so no marks are passed and the key is not
  // handed out again.
  EXPECT_EQ(Anim()->speed, 0);
  EXPECT_TRUE(view.letter->AnimationDone());
  EXPECT_NEAR(Under(view.root, "Flap")->transform()->localPosition().y, 1, 0.01f) << "folded open";
}

}  // namespace
}  // namespace game::testing
