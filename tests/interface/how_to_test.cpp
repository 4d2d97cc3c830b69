/*
 * Runs the how-to pages against a simulated clock and pointer and checks which page is on, how
 * opaque its pictures are and when the caller hears back. A test typically loads a level, calls
 * Show, then alternates between stepping time until a page has appeared and tapping to end it. The
 * input service is idle while pages run, so some tests also check that a tap gets through
 * afterwards. A second fixture puts a two-step piece into the title and tells a tap from a drag by
 * distance.
 */
#include "interface/how_to.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "interface/back_to_experience_piece.h"
#include "interface/experience_anim.h"
#include "tests/interface/menu_fixture.h"

namespace game::testing {
namespace {

class HowToTest : public MenuTest {
 protected:
  // Pages of the level, shown from a test rather than from the menu.
  void ShowPages() {
    LoadLevel();
    HowTo::Show([this] { ++callbacks; }, false, false);
  }
  // The page on screen: 1 to 4, 0 for none.
  int PageShown() const {
    // A page's number comes from its place in this array, not from the order of showing, which is
    // 1, 3, 2, 4. With several pages active the lowest number wins.
    const Ref<GameObject>* pages[] = {&howTo->howTo1, &howTo->howTo2, &howTo->howTo3,
                                      &howTo->howTo4};
    for (int i = 0; i < 4; ++i)
      if (pages[i]->get()->activeSelf()) return i + 1;
    return 0;
  }
  float RightAlpha() const { return howTo->right.get()->color.a; }
  void TapAnywhere() { Tap(Vector2(960, 540)); }

  int callbacks = 0;
};

TEST_F(HowToTest, TheOwnDeviceFollowsThePlatformAndTheScreensHeight) {
  struct Case {
    RuntimePlatform platform;
    int height;
    float dpi;
    int device;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, 1080, 440, HowTo::kSmallHandheld},
      {RuntimePlatform::IPhonePlayer, 2048, 132, HowTo::kLargeHandheld},
      {RuntimePlatform::IPhonePlayer, 1536, 264, HowTo::kSmallHandheld},
      {RuntimePlatform::LinuxPlayer, 2048, 132, HowTo::kDesktop},
      {RuntimePlatform::GameConsole, 1080, 96, HowTo::kConsole},
  };
  // At these densities the heights come to about 2.5 and 5.8 inches for the small handhelds and
  // 15.5 for the large one. The desktop case has the same screen as the large handheld, so there
  // the platform decides.
  for (const Case& c : cases) {
    Application::SetPlatform(c.platform);
    Screen::SetResolution(1920, c.height);
    Screen::SetDpi(c.dpi);
    EXPECT_EQ(HowTo::OwnDevice(), c.device) << c.height << " px at " << c.dpi;
  }
}

TEST_F(HowToTest, DesktopAndPhoneShowTheirOwnInstructionsAndTexts) {
  for (RuntimePlatform platform : {RuntimePlatform::WindowsPlayer, RuntimePlatform::Android}) {
    const bool phone = platform == RuntimePlatform::Android;
    Application::SetPlatform(platform);
    if (phone) Screen::UseHandheldDefaults();
    LoadLevel();
    EXPECT_EQ(howTo->tapGroup.get()->activeSelf(), phone);
    EXPECT_EQ(howTo->clickGroup.get()->activeSelf(), !phone);
    EXPECT_EQ(howTo->xmlText2.get()->ID,
              phone ? "Settings_HowToPlay_Text_C_Mobile" : "Settings_HowToPlay_Text_C_PC");
    EXPECT_EQ(howTo->xmlText4.get()->ID,
              phone ? "Settings_HowToPlay_Text_D_Mobile" : "Settings_HowToPlay_Text_D_PC");
    EXPECT_EQ(howTo->left.get()->sprite, howTo->sprites[phone ? 2 : 0]);
    EXPECT_EQ(PageShown(), 0);
  }
}

TEST_F(HowToTest, ThePagesRunOneThreeTwoFourEachNeedingATapAfterItHasAppeared) {
  ShowPages();
  EXPECT_TRUE(HowTo::IsActive);
  EXPECT_EQ(PageShown(), 1);
  EXPECT_FLOAT_EQ(howTo->transform()->localPosition().y, 0);
  StepSeconds(0.5f);
  // A page takes a tap once it has faded in, which lasts 1/3 s, so 0.5 s is enough.
  ASSERT_FLOAT_EQ(RightAlpha(), 1);
  tapUps = 0;
  TapAnywhere();
  EXPECT_EQ(tapUps, 0) << "the input service is idle";
  // The fade out takes 1/3 s, so 0.4 s leaves page 3 just begun; 0.1 s later it is still well
  // short of opaque.
  StepSeconds(0.4f);
  EXPECT_EQ(PageShown(), 3);
  StepSeconds(0.1f);  // still fading in: this tap is dropped
  TapAnywhere();
  StepSeconds(1.0f);
  EXPECT_EQ(PageShown(), 3);
  TapAnywhere();
  StepSeconds(0.8f);
  EXPECT_EQ(PageShown(), 2);
  EXPECT_EQ(howTo->tmp2.get()->text().empty(), false) << "its text came on showing";
  TapAnywhere();
  StepSeconds(0.8f);
  EXPECT_EQ(PageShown(), 4);
  const Vector3 box = howTo->link.get()->GetComponent<BoxCollider>()->size;
  EXPECT_FLOAT_EQ(box.x, howTo->tmp4.get()->bounds().size().x + 1);
  EXPECT_EQ(callbacks, 0);
  TapAnywhere();
  StepSeconds(0.5f);
  EXPECT_EQ(PageShown(), 0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(HowTo::IsActive);
  TapAnywhere();
  EXPECT_EQ(tapUps, 1);
}

TEST_F(HowToTest, TheCarouselCyclesThroughEveryDeviceAndATapWhileFadingEndsThePage) {
  ShowPages();
  const std::size_t n = howTo->sprites.size();
  StepSeconds(1.0f / 3);
  // Each picture stays 3.5 s between its fade in and its fade out, 1/3 s each.
  int last = howTo->pick();
  // One step more than there are pictures takes the index past the end and back round.
  for (std::size_t step = 1; step <= n + 1; ++step) {
    const double from = Time::timeAsDouble();
    while (howTo->pick() == last && Time::timeAsDouble() - from < 10) StepFrames(1);
    // The first wait starts with the picture already faded in: 3.5 + 1/3, about 3.83 s. Later ones
    // run from change to change and add the fade in: 3.5 + 2/3, about 4.17 s.
    const double expected = 3.5 + (step == 1 ? 1.0 : 2.0) / 3;
    EXPECT_NEAR(Time::timeAsDouble() - from, expected, 0.1) << "picture " << step;
    EXPECT_EQ(howTo->pick(), static_cast<int>((static_cast<std::size_t>(last) + 1) % n));
    EXPECT_EQ(howTo->right.get()->sprite, howTo->sprites[static_cast<std::size_t>(howTo->pick())]);
    last = howTo->pick();
  }
  EXPECT_EQ(PageShown(), 1) << "no tap, no end";

  // A tap while the picture fades out ends the page from where it was.
  StepSeconds(1.0f);
  // The second just stepped puts the fade in behind, so the loop below stops in the fade out and
  // not at the start of a new picture.
  const double from = Time::timeAsDouble();
  while (RightAlpha() > 0.6f && Time::timeAsDouble() - from < 10) StepFrames(1);
  const float partly = RightAlpha();
  ASSERT_LT(partly, 1);
  ASSERT_GT(partly, 0);
  InputDriver::Tap(Vector2(10, 10));
  StepFrames(2);
  // The alpha goes on down from where the tap found it, and the left picture now fades too, as the
  // whole page is ending.
  EXPECT_LT(RightAlpha(), partly);
  EXPECT_LT(howTo->left.get()->color.a, 1);
  EXPECT_EQ(howTo->pick(), last) << "no new picture";
  StepSeconds(0.4f);
  EXPECT_EQ(PageShown(), 3);
}

// Centred, with the title's overlay before and after: one callback at the very end.
TEST_F(HowToTest, CentredPagesWithTheOverlayEndWithOneCallback) {
  LoadLevel();
  HowTo::Show([this] { ++callbacks; }, true, true);
  EXPECT_TRUE(HowTo::IsActive);
  EXPECT_FLOAT_EQ(howTo->transform()->localPosition().y, 0.8f);
  for (int page = 0; page < 4; ++page) {
    // A page has to have faded in before its tap, or the tap is dropped and four would not reach
    // the end.
    StepSeconds(1.5f);
    TapAnywhere();
  }
  StepSeconds(2.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(HowTo::IsActive);
}

// The pages' sequence ends with their object: a page torn away mid-way must not leave
// the input service idle for the rest of the run.
TEST_F(HowToTest, PagesTornDownMidWayGiveInputBack) {
  ShowPages();
  StepSeconds(0.5f);
  ASSERT_TRUE(HowTo::IsActive);
  howTo->gameObject()->SetActive(false);
  EXPECT_FALSE(HowTo::IsActive);
  StepFrames(1);
  tapUps = 0;
  TapAnywhere();
  EXPECT_EQ(tapUps, 1);

  ShowPages();
  StepSeconds(0.5f);
  LoadSceneNow("Empty");
  EXPECT_FALSE(HowTo::IsActive);
}

TEST_F(HowToTest, ShowWithoutPagesHandsBackAtOnceAndASecondShowIsRefused) {
  LoadSceneNow("Empty");
  // The callback comes inside the call itself, so no frame is stepped before the count is read.
  HowTo::Show([this] { ++callbacks; }, false, true);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(HowTo::IsActive);
  EXPECT_TRUE(LogContains("no how-to pages"));

  ShowPages();
  // Adding 10 makes a call to the refused callback plain in the total: 2 is one from the Show
  // without pages and one from the first Show here.
  HowTo::Show([this] { callbacks += 10; }, false, false);
  EXPECT_TRUE(LogContains("second Show is refused"));
  HowTo::Show(nullptr, false, false);
  for (int page = 0; page < 4; ++page) {
    StepSeconds(1.0f);
    TapAnywhere();
  }
  StepSeconds(0.5f);
  EXPECT_EQ(callbacks, 2) << "the first Show's callback, once";
}

// The title's way back from its second step: a tap, not a drag.
class BackToExperiencePieceTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The hook runs while the title is built, so piece points into the title loaded last.
    extraTitle = [this](SceneBuilder& b) {
      SceneNode step1 = b.Object("Step1");
      step1.Inactive();
      b.Object("Step2");
      SceneNode button = b.Object("BackPiece").Layer("Default");
      button.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
      piece = button.Add<BackToExperiencePiece>();
      SCENE_LINK(b, piece, step1, "Step1");
      SCENE_LINK(b, piece, step2, "Step2");
    };
  }
  BackToExperiencePiece* piece = nullptr;
};

TEST_F(BackToExperiencePieceTest, ATapShowsTheFirstStepAndADragDoesNothing) {
  // The limit lies at 15 and belongs to the drag: 14 is a tap, 15 is not. The title is reloaded
  // for both, so neither sees the steps the other left.
  for (float moved : {15.0f, 14.0f}) {
    LoadTitle();
    const Vector2 at = PointOf(piece->gameObject(), Camera::main());
    InputDriver::Press(at);
    StepFrames(1);
    EXPECT_TRUE(piece->isActive);
    InputDriver::Release(Vector2(at.x + moved, at.y));
    StepFrames(2);
    EXPECT_FALSE(piece->isActive);
    const bool tapped = moved < 15;
    EXPECT_EQ(piece->step1.get()->activeSelf(), tapped) << moved;
    EXPECT_EQ(piece->step2.get()->activeSelf(), !tapped) << moved;
  }
}

}  // namespace
}  // namespace game::testing
