#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/input/input.h"
#include "interface/back_button.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace {

using namespace engine;
using game::BackButton;
using game::UIItem;
using game::UIItemDisplay;

// The item views as a level scene carries them: the level canvas over a close-up room.
// Desktop screen, 1920 x 1080; the canvas's units are its pixels.
class ItemTestSceneTest : public test::EngineTest {
 protected:
  static constexpr Vector2 kCenter{960, 540};     // the shown item
  static constexpr Vector2 kBeside{100, 100};     // no UI element, no launcher
  static constexpr Vector2 kBackArrow{120, 960};  // 120 units in from the top left corner

  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterScenes();
    LoadSceneNow("ItemTest");
    StepSeconds(4);  // the room's fade in and the back button's
    Aurix::ClearCalls();
  }

  void Tap(Vector2 p) {
    InputDriver::Tap(p);
    StepFrames(2);
  }
  void Swipe(Vector2 from) {
    InputDriver::Press(from);
    StepFrames(1);
    InputDriver::Move(from + Vector2(0, 200));  // well past the swipe threshold
    StepFrames(1);
    InputDriver::Release();
    StepFrames(1);
  }
  void Open(const char* launcher) {
    test::TapOn(launcher);
    StepSeconds(1);
    ASSERT_TRUE(UIItemDisplay::IsVisible) << launcher;
    ASSERT_FALSE(UIItemDisplay::IsAnimating) << launcher;
  }
  void ExpectPutAway(const std::string& how) {
    StepSeconds(1);
    EXPECT_FALSE(UIItemDisplay::IsVisible) << how;
    EXPECT_FALSE(UIItem::AnyItemVisible()) << how;
  }
  std::vector<std::string> Posted() const {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name);
    }
    return out;
  }
  bool PostedEvent(const std::string& name) const {
    for (const std::string& p : Posted()) {
      if (p == name) return true;
    }
    return false;
  }
};

TEST_F(ItemTestSceneTest, EachItemOpensAndIsPutAwayByTapAndBySwipe) {
  struct Road {
    const char* launcher;
    const char* sound;
    Vector2 tapAt;  // a tap here puts it away
  };
  // The book turns its pages on a tap on it, so a tap beside puts it away.
  for (const Road& r :
       {Road{"Poster", "gen_change_image", kCenter}, Road{"Book", "cs_turn_book_page", kBeside},
        Road{"Clock", "clock_strike", kCenter}}) {
    Open(r.launcher);
    EXPECT_TRUE(PostedEvent(r.sound)) << r.launcher;
    EXPECT_FALSE(BackButton::visible) << r.launcher << ": the back button hides behind an item";
    Aurix::ClearCalls();
    Tap(r.tapAt);
    EXPECT_TRUE(PostedEvent("gen_put_back")) << r.launcher;
    ExpectPutAway(std::string(r.launcher) + " by tap");

    Open(r.launcher);
    Swipe(kBeside);
    ExpectPutAway(std::string(r.launcher) + " by swipe");
  }
}

TEST_F(ItemTestSceneTest, TheBookTurnsAPageOnATapOnIt) {
  Open("Book");
  Aurix::ClearCalls();
  Tap(kCenter + Vector2(200, 0));  // the right page
  EXPECT_EQ(Posted(), (std::vector<std::string>{"cs_turn_book_page"}));
  EXPECT_TRUE(UIItemDisplay::IsVisible);
}

TEST_F(ItemTestSceneTest, TheBackButtonLeavesTheRoom) {
  ASSERT_TRUE(LogContains("Entered _01_Clockshop"));
  ASSERT_TRUE(BackButton::visible);
  Tap(kBackArrow);
  StepSeconds(5);
  EXPECT_TRUE(LogContains("Entered _01_House"));
  EXPECT_FALSE(BackButton::TriggeredButton);
}

TEST_F(ItemTestSceneTest, WhileAnItemShowsTheBackButtonDoesNothing) {
  Open("Poster");
  Tap(kBackArrow);  // on the item's dimmed backdrop: it puts the poster away instead
  StepSeconds(5);
  EXPECT_FALSE(LogContains("Entered _01_House"));
  EXPECT_TRUE(BackButton::TriggeredButton);
}

}  // namespace
