/*
 * Tests the title picture's movements: down and back, aside for the settings and the language
 * screen, and the two overlays that fade with them. The scene is built anew each time a test opens
 * the title, and the fixture's pointers then refer to the new objects. HideImage, ShowImage and
 * SetOverlayActive are started by a plain call, while SettingsAnim and LanguageAnim return
 * routines that an owner has to run. Both kinds do their first work at once and report through a
 * callback, so the tests count frames of 1/32 s up to it.
 */
#include "interface/experience_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"
#include "interface/text/language_set.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

// Stands in for the settings menu and the language screen, which start the side slides
// on themselves.
class SlideOwner : public Component {};

// The title picture and text, the menu with its start button (no save: only that one
// shows), the two overlays, and an owner for the side slides.
class ExperienceAnimTest : public TitleTest {
 protected:
  // All four differ, so a slide that used the wrong distance would end in a visibly wrong place.
  static constexpr float kSide = 4, kSide2 = -4, kDown = -12, kText = 6;

  void SetUp() override {
    TitleTest::SetUp();
    // Only stored here and run when a test opens the title, which leaves the test time to change
    // withAnim or the language first.
    build = [this](SceneBuilder& b) {
      SceneNode menuNode = b.Object("Menu");
      MainMenu* m = menuNode.Add<MainMenu>();
      start = Button(b, "Start", {0, -3, 0}, menuNode);
      m->startGame = start;
      picture = b.Object("Picture");
      titleText = b.Object("TitleText");
      overlay = b.Object("Overlay").Inactive().Add<SpriteRenderer>(
          [](SpriteRenderer& s) { s.color = Color(0.2f, 0.3f, 0.4f, 0); });
      black = b.Object("Black").Inactive().Add<SpriteRenderer>(
          [](SpriteRenderer& s) { s.color = Color(0, 0, 0, 0); });
      owner = b.Object("Owner").Add<SlideOwner>();
      // The menu, the picture and the overlays exist either way; only the component that ties them
      // together is left out.
      if (!withAnim) return;
      anim = b.Object("ExperienceAnim").Add<ExperienceAnim>([&](ExperienceAnim& a) {
        a.image = picture;
        a.text = titleText;
        a.sideMove = kSide;
        a.sideMove2 = kSide2;
        a.downMove = kDown;
        a.textMove = kText;
        a.menu = m;
        a.overlay = overlay;
        a.overlay2 = black;
      });
    };
  }

  Vector3 PicturePos() const { return picture->transform()->localPosition(); }
  Vector3 TextPos() const { return titleText->transform()->localPosition(); }
  // The routine belongs to the owner and stops with it. Its first part runs inside this call, so a
  // test can check the effects before any frame passes.
  void Slide(Routine r) { owner->StartRoutine(std::move(r)); }
  // The callback keeps a reference to n, so the counter must outlive the slide.
  ExperienceAnim::Callback Count(int& n) {
    return [&n] { ++n; };
  }

  // Has to be set before OpenTitle, because the scene's builder reads it.
  bool withAnim = true;
  ExperienceAnim* anim = nullptr;
  GameObject *start = nullptr, *picture = nullptr, *titleText = nullptr;
  SpriteRenderer *overlay = nullptr, *black = nullptr;
  SlideOwner* owner = nullptr;
};

TEST_F(ExperienceAnimTest, ThePictureSlidesDownAndBackAndTheTextFollowsByLanguage) {
  struct Case {
    Language language;
    float textGoal;
  };
  // The text goes the full 6 in English but 6 * 0.9 = 5.4 in Chinese; the picture's way is the
  // same in both.
  for (Case c : {Case{Language::English, kText}, Case{Language::Chinese, kText * 0.9f}}) {
    LanguageSet::SetLanguage(c.language);
    OpenTitle();
    int done = 0;
    ExperienceAnim::HideImage(Count(done));
    EXPECT_TRUE(ExperienceAnim::AnimatedOut) << "set as the slide begins";
    float lastY = 0;
    // HideImage takes the first step itself and these 49 frames the next 49. After 49 steps t is
    // 0.995, after 50 it is 1.016, so the picture moves in every one of these frames.
    for (int frame = 1; frame < 50; ++frame) {
      StepFrames(1);
      EXPECT_LT(PicturePos().y, lastY);
      lastY = PicturePos().y;
    }
    // 0.65 per second at 1/32 s: 50 steps reach t = 1, the callback on the step after.
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PicturePos(), Vector3(0, kDown, 0));
    EXPECT_EQ(TextPos(), Vector3(0, c.textGoal, 0)) << static_cast<int>(c.language);

    ExperienceAnim::ShowImage(Count(done));
    StepFrames(49);
    EXPECT_TRUE(ExperienceAnim::AnimatedOut) << "cleared only at the end";
    EXPECT_EQ(done, 1);
    StepFrames(1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(ExperienceAnim::AnimatedOut);
    EXPECT_EQ(PicturePos(), Vector3::zero);
    EXPECT_EQ(TextPos(), Vector3::zero);
  }
}

TEST_F(ExperienceAnimTest, EnablingClearsAnimatedOut) {
  OpenTitle();
  // Stands for a flag left over from an earlier title scene: it is static and outlives the
  // objects.
  ExperienceAnim::AnimatedOut = true;
  anim->gameObject()->SetActive(false);
  anim->gameObject()->SetActive(true);
  EXPECT_FALSE(ExperienceAnim::AnimatedOut);
}

TEST_F(ExperienceAnimTest, TheOverlayFadesInKeepingItsColourAndHidesAfterFadingOut) {
  OpenTitle();
  int done = 0;
  ExperienceAnim::SetOverlayActive(true, Count(done));
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  // 1.65 per second: 20 steps, the callback on the step after.
  StepFrames(19);
  EXPECT_EQ(done, 0);
  StepFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(overlay->color, Color(0.2f, 0.3f, 0.4f, 1));

  ExperienceAnim::SetOverlayActive(false, Count(done));
  // 19 steps in all, t = 0.98, so a trace of the overlay is left.
  StepFrames(18);
  EXPECT_GT(overlay->color.a, 0.0f);
  StepFrames(1);
  EXPECT_TRUE(overlay->gameObject()->activeSelf()) << "hidden only on the step after";
  StepFrames(1);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(overlay->color.a, 0.0f);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(ExperienceAnimTest, TheSettingsSlideBlocksInputHidesTheButtonsAndMovesAsideByTheAspect) {
  struct Case {
    float aspect;
    float goal;
  };
  // The side distance shrinks as the screen gets wider than 4:3. At 16:9 the ratio is 1.778 /
  // 1.333 = 1.333, so the picture moves 4 / 1.333 = 3; at 4:3 it moves the full 4.
  for (Case c :
       {Case{16.0f / 9.0f, kSide / (16.0f / 9.0f / 1.3333334f)}, Case{4.0f / 3.0f, kSide}}) {
    OpenTitle();
    camera->SetAspect(c.aspect);
    ASSERT_TRUE(start->activeSelf());
    int shown = 0;
    Slide(ExperienceAnim::SettingsAnim(true, Count(shown), false));
    EXPECT_TRUE(CutScene::IsPlaying);
    EXPECT_TRUE(Controll::IsBlocked());
    EXPECT_TRUE(ExperienceAnim::ShowingSettings);
    EXPECT_FALSE(start->activeSelf()) << "the buttons vanish at once";
    // The slide lasts 16 frames, so after 15 the input must still be blocked and the callback
    // still be due.
    StepFrames(15);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(CutScene::IsPlaying);
    StepFrames(1);  // 0.5 s
    EXPECT_EQ(shown, 1) << "the menu shows after the slide";
    EXPECT_FALSE(CutScene::IsPlaying);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_NEAR(PicturePos().x, c.goal, 1e-5f) << c.aspect;
    EXPECT_EQ(TextPos(), PicturePos());

    int hidden = 0;
    // The way back mirrors the way out: the callback comes first instead of last, and the buttons
    // return only when the picture has arrived.
    Slide(ExperienceAnim::SettingsAnim(false, Count(hidden), false));
    EXPECT_EQ(hidden, 1) << "the menu vanishes before the picture moves";
    EXPECT_FALSE(ExperienceAnim::ShowingSettings);
    EXPECT_TRUE(CutScene::IsPlaying);
    StepFrames(15);
    EXPECT_FALSE(start->activeSelf());
    StepFrames(1);
    EXPECT_FALSE(CutScene::IsPlaying);
    EXPECT_TRUE(start->activeSelf()) << "the buttons return at the end";
    EXPECT_EQ(PicturePos(), Vector3::zero);
    // Each callback ran exactly once, also over the frames that followed it.
    EXPECT_EQ(shown + hidden, 2);
  }
}

TEST_F(ExperienceAnimTest, TheLanguageSlideFadesTheBlackOverlayInAndOut) {
  OpenTitle();
  camera->SetAspect(4.0f / 3.0f);
  int shown = 0;
  Slide(ExperienceAnim::LanguageAnim(true, Count(shown), false));
  EXPECT_TRUE(ExperienceAnim::ShowingLanguages);
  EXPECT_TRUE(black->gameObject()->activeSelf());
  // Half of the 16 frames, so the overlay must be somewhere between clear and full.
  StepFrames(8);
  EXPECT_GT(black->color.a, 0.0f);
  EXPECT_LT(black->color.a, 1.0f);
  StepFrames(8);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(black->color.a, 1.0f);
  EXPECT_TRUE(black->gameObject()->activeSelf());
  EXPECT_NEAR(PicturePos().x, kSide2, 1e-5f);

  // A null callback is allowed; the slide then ends without telling anyone.
  Slide(ExperienceAnim::LanguageAnim(false, nullptr, false));
  StepFrames(16);
  EXPECT_FLOAT_EQ(black->color.a, 0.0f);
  EXPECT_FALSE(black->gameObject()->activeSelf());
  EXPECT_TRUE(start->activeSelf());
  EXPECT_FALSE(ExperienceAnim::ShowingLanguages);
}

// The picture travels from -4 through 0 to 4 in one go. The test walks it frame by frame, because
// a gap between the two slides, with input free or the buttons back, would last a single frame.
TEST_F(ExperienceAnimTest, AskingForSettingsWithTheLanguagesOutShufflesThemBackFirst) {
  OpenTitle();
  camera->SetAspect(4.0f / 3.0f);
  int languages = 0;
  Slide(ExperienceAnim::LanguageAnim(true, Count(languages), false));
  StepFrames(16);
  ASSERT_EQ(languages, 1);
  ASSERT_NEAR(PicturePos().x, kSide2, 1e-5f);
  ASSERT_FALSE(start->activeSelf());

  int shown = 0;
  Slide(ExperienceAnim::SettingsAnim(true, Count(shown), false));
  EXPECT_FALSE(ExperienceAnim::ShowingLanguages) << "the shuffle starts at once";
  int frames = 0;
  float lastX = PicturePos().x;
  // The cap of 100 ends the loop if the callback never comes.
  while (shown == 0 && frames < 100) {
    StepFrames(1);
    ++frames;
    // In the frame of the callback the block is already lifted, so it is checked only up to the
    // frame before.
    if (shown == 0) {
      EXPECT_TRUE(CutScene::IsPlaying)
          << "input stays blocked through both slides, frame " << frames;
    }
    EXPECT_FALSE(start->activeSelf()) << "the buttons stay hidden, frame " << frames;
    EXPECT_GE(PicturePos().x, lastX)
        << "from the language side through the middle, frame " << frames;
    lastX = PicturePos().x;
    if (frames == 15) {
      EXPECT_NEAR(PicturePos().x, 0, 1e-5f) << "back in the middle";
    }
    if (frames == 16) {
      EXPECT_FALSE(black->gameObject()->activeSelf());
    }
  }
  // The second slide takes its first step in the frame the shuffle ends.
  EXPECT_EQ(frames, 32);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(ExperienceAnim::ShowingSettings);
  EXPECT_NEAR(PicturePos().x, kSide, 1e-5f);
}

TEST_F(ExperienceAnimTest, ASlideCutOffByItsOwnerDoesNotLeaveInputBlocked) {
  OpenTitle();
  Slide(ExperienceAnim::SettingsAnim(true, nullptr, false));
  StepFrames(5);
  ASSERT_TRUE(CutScene::IsPlaying);
  // Stops the routine long before its last step, so the block has to be lifted by the routine's
  // end as such and not only by the slide's normal finish.
  owner->gameObject()->SetActive(false);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_FALSE(Controll::IsBlocked());
}

TEST_F(ExperienceAnimTest, WithoutThePictureTheCallsOnlySetTheFlagsAndCallBack) {
  withAnim = false;
  OpenTitle();
  int done = 0;
  ExperienceAnim::HideImage(Count(done));
  ExperienceAnim::ShowImage(Count(done));
  ExperienceAnim::SetOverlayActive(true, Count(done));
  // No frame has passed, so all three callbacks ran inside the calls. A caller that waits for its
  // callback is therefore never left hanging.
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(ExperienceAnim::AnimatedOut);
  Slide(ExperienceAnim::SettingsAnim(true, Count(done), false));
  EXPECT_EQ(done, 4);
  EXPECT_TRUE(ExperienceAnim::ShowingSettings);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(start->activeSelf()) << "no menu reference without the animation";
}

}  // namespace
}  // namespace game::testing
