/*
 * Checks how a tap on a title link button is judged from press to release, using the list of
 * addresses the application was asked to open. The fixture hands a scene builder to its base, and
 * each test opens the title itself, which sets the two button pointers. A test then drives the
 * pointer frame by frame and compares the opened addresses and the buttons' pending-press flag.
 * The cut-scene and how-to flags are global, so a test that sets one must clear it again.
 */
#include "interface/title_tap_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "framework/input/cut_scene.h"
#include "interface/beta_survey_link.h"
#include "interface/how_to.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// Two link buttons side by side; a tap on one opens its address, which the headless
// platform records.
class TitleTapButtonTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    // Stored here and run when a test opens the title, so `left` and `right` stay null until then.
    build = [this](SceneBuilder& b) {
      left = Button(b, "Left", {-4, 0, 0}).Add<BetaSurveyLink>([](BetaSurveyLink& l) {
        l.URL = "https://survey.example/left";
      });
      right = Button(b, "Right", {4, 0, 0}).Add<BetaSurveyLink>([](BetaSurveyLink& l) {
        l.URL = "https://survey.example/right";
      });
    };
  }
  // The addresses opened since the last Mark().
  Strings Opened() const {
    // The list is shared by the whole application, so a test reads just its tail. Without a Mark()
    // the tail starts at 0 and is the whole list.
    const Strings& all = Application::openedURLs();
    return Strings(all.begin() + static_cast<std::ptrdiff_t>(mark_), all.end());
  }
  void Mark() { mark_ = Application::openedURLs().size(); }

  BetaSurveyLink* left = nullptr;
  BetaSurveyLink* right = nullptr;

 private:
  std::size_t mark_ = 0;
};

TEST_F(TitleTapButtonTest, ATapWithinFifteenPixelsActsWhateverElseHappened) {
  struct Case {
    const char* what;
    std::function<void()> before;  // before the press
    // The limit is exclusive: 14 px still acts, 15 px does not.
    float offset;                  // pixels from the press at the release
    int holdFrames;
    bool acts;
  };
  const std::vector<Case> cases = {
      {"short tap", nullptr, 0, 1, true},
      {"released 14 px away", nullptr, 14, 1, true},
      {"released 15 px away", nullptr, 15, 1, false},
      {"held half a second in place", nullptr, 0, 16, true},
      {"pressed while a slide blocks input", [] { CutScene::IsPlaying = true; }, 0, 1, false},
      {"pressed while the how-to pages show", [] { HowTo::IsActive = true; }, 0, 1, false},
  };
  for (const Case& c : cases) {
    OpenTitle();
    // Marked after the title opens, so addresses opened by earlier cases do not count in this one.
    Mark();
    if (c.before) c.before();
    const Vector2 at = test::ScreenPointOf("Left");
    InputDriver::Press(at);
    StepFrames(c.holdFrames);
    // Cleared while the pointer is still down: the release itself is not blocked, so a case that
    // opens nothing proves that the press was refused. It also resets the globals for the next
    // case.
    CutScene::IsPlaying = false;
    HowTo::IsActive = false;
    InputDriver::Release(Vector2(at.x + c.offset, at.y));
    StepFrames(1);
    EXPECT_EQ(Opened(), c.acts ? Strings{"https://survey.example/left"} : Strings{}) << c.what;
    EXPECT_FALSE(left->isActive) << c.what << ": every release clears the press";
  }
}

TEST_F(TitleTapButtonTest, APressOnOneButtonReleasedOnAnotherDoesNothingAndBlocksNothing) {
  OpenTitle();
  test::DragBetween("Left", "Right", 6);
  StepFrames(8);
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(left->isActive);
  EXPECT_FALSE(right->isActive);
  EXPECT_FALSE(Controll::IsBlocked());

  // Both buttons must still work after the drag, including the one the stray press began on.
  Tap("Right");
  Tap("Left");
  EXPECT_EQ(Opened(), (Strings{"https://survey.example/right", "https://survey.example/left"}));
}

TEST_F(TitleTapButtonTest, APressPendingWhenTheButtonIsHiddenIsForgotten) {
  OpenTitle();
  test::PressOn("Left");
  StepFrames(1);
  ASSERT_TRUE(left->isActive);
  left->gameObject()->SetActive(false);
  // The release happens while the button is hidden, so the button cannot rely on seeing it to
  // clear its flag.
  InputDriver::Release();
  StepFrames(1);
  left->gameObject()->SetActive(true);
  EXPECT_FALSE(left->isActive);

  // A press that the input service does not report must not act on the old one.
  CutScene::IsPlaying = true;
  Tap("Left");
  CutScene::IsPlaying = false;
  EXPECT_TRUE(Opened().empty());
  Tap("Left");
  EXPECT_EQ(Opened(), Strings{"https://survey.example/left"});
}

TEST_F(TitleTapButtonTest, ALinkWithoutAnAddressOpensNothing) {
  OpenTitle();
  // Cleared after opening, because the builder sets the address.
  left->URL.clear();
  Tap("Left");
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(LogContains("Left: no URL set"));
}

}  // namespace
}  // namespace game::testing
