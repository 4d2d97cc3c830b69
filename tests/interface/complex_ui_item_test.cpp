#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "framework/fade/effect_cam.h"
#include "tests/interface/ui_item_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// The book shows at the screen's centre: left page 560..960, right page 960..1360 in x,
// 290..790 in y.
constexpr Vector2 kLeftPage{760, 540};
// Both points are the middles of their pages: (560 + 960) / 2 = 760, (960 + 1360) / 2 = 1160, and
// (290 + 790) / 2 = 540 in y.
constexpr Vector2 kRightPage{1160, 540};

// The helpers look into the book's live copy, so a test has to show the book before it calls them.
class BookTest : public UIItemTest {
 protected:
  UIBook* Book() const { return book->instance->GetComponent<UIBook>(); }
  // The result of Find is used unchecked, so the name must be that of a child in the book's
  // template.
  GameObject* Child(const char* name) const {
    return book->instance->transform()->Find(name)->gameObject();
  }
  // Collects every active spread instead of stopping at the first, so a comparison with one name
  // also fails when two spreads are on at once.
  Strings ActiveSpreads() const {
    Strings out;
    for (const char* s : {"Spread0", "Spread1", "Spread2"}) {
      if (Child(s)->activeSelf()) out.push_back(s);
    }
    return out;
  }
};

TEST_F(BookTest, OpensOnAPressAndReleaseOnItsColliderOnly) {
  // A release on the book after a press elsewhere opens nothing (the input service would
  // make that drag a swipe, so its events are sent as they would come without one).
  Collider* otherBox = GameObject::Find("RoomManager/Clockshop/Plain")->GetComponent<Collider>();
  Collider* bookBox = GameObject::Find("RoomManager/Clockshop/Book")->GetComponent<Collider>();
  // Both of the book's events arrive, but one for another collider comes in between, and that is
  // enough to break the pair.
  Controll::onTappedCollider.Invoke(bookBox, true);
  Controll::onTappedCollider.Invoke(otherBox, false);
  Controll::onTappedCollider.Invoke(bookBox, false);
  EXPECT_FALSE(UIItemDisplay::IsVisible);

  ShowByTap("Book");
  EXPECT_EQ(UIItemDisplay::complexItem.get(), book);
  EXPECT_FALSE(UIItemDisplay::ShowingSpriteItem);
  ASSERT_TRUE(book->instance);
  EXPECT_EQ(book->instance->transform()->parent(), display->animObject->transform());
  // 800 by 500 around (960, 540) gives the 560..1360 by 290..790 that the page points are based
  // on.
  EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(800, 500)) << "its ScaleInfo";
  EXPECT_EQ(book->instance->GetComponent<Canvas>()->worldCamera.get(), effects.cam)
      << "the book draws through the effect camera";
  EXPECT_FALSE(ImageObject()->activeSelf()) << "the sprite image stays off";
}

TEST_F(BookTest, PressesOnThePagesTurnThemAndATapBesideClosesIt) {
  ShowByTap("Book");
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread0"});
  EXPECT_FALSE(Child("LeftArrow")->activeSelf());
  EXPECT_TRUE(Child("RightArrow")->activeSelf());
  // Drops whatever opening the book has posted, so that Posted() holds page turns alone.
  Aurix::ClearCalls();

  Tap(kLeftPage);  // on the first spread there is nothing to turn back to
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread0"});
  EXPECT_TRUE(Posted().empty());
  // Two taps reach the last spread and the third has nowhere to go, hence two sounds for three
  // taps.
  for (int i = 0; i < 3; ++i) Tap(kRightPage);
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread2"});
  const std::string turn = "cs_turn_book_page@" + book->instance->name();
  EXPECT_EQ(Posted(), (Strings{turn, turn}));
  EXPECT_TRUE(Child("LeftArrow")->activeSelf());
  EXPECT_FALSE(Child("RightArrow")->activeSelf());
  Tap(kLeftPage);
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread1"});
  EXPECT_TRUE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating) << "a press on the pages never puts the book away";

  // The item reacts to the press itself, so the fade out is already running before the release.
  Press(kBeside);
  EXPECT_TRUE(UIItemDisplay::IsAnimating) << "a press beside the book puts it away";
  Release();
  StepFrames(kFadeOutFrames);
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(book->instance->activeSelf());

  // Shown again: the same copy, still at its page.
  GameObject* first = book->instance.get();
  ShowByTap("Book");
  EXPECT_EQ(book->instance.get(), first);
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread1"});
}

TEST_F(UIItemTest, TheClockRunsInStepWithTheRoomClock) {
  StepSeconds(3);  // the room clock is past half of its 12 s round by now
  const float roomTime = roomClockAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Keeps the comparison meaningful: a shown clock that merely started at zero would be far from
  // the room clock's time.
  ASSERT_GT(roomTime, 0.5f);
  ShowByTap("Clock");  // DragPaper's tap-up
  Animator* shown = clock->instance->GetComponent<Animator>();
  // Both clocks kept running during the fade in, so the room clock is read again here; roomTime is
  // out of date by now.
  EXPECT_NEAR(shown->GetCurrentAnimatorStateInfo(0).normalizedTime,
              roomClockAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-4f);
  Tap(kCenter);  // any press on it puts it away
  EXPECT_TRUE(UIItemDisplay::IsAnimating);
}

TEST_F(UIItemTest, WithoutARoomClockTheClockKeepsItsOwnTime) {
  // The room clock keeps running but can no longer be found by its tag. That case is silent,
  // unlike a tagged clock without an animator, which is reported.
  GameObject::FindWithTag(UI_Clock::kSyncTag)->SetTag("Untagged");
  ShowByTap("Clock");
  EXPECT_LT(
      clock->instance->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime,
      0.1f);
  EXPECT_EQ(LogCount("UI_Clock"), 0u);
}

// What the item's own behaviour answers decides which gesture puts it away.
struct AnimCase {
  const char* name;
  // hasAnim picks the fake item over the plain one. Of the answers, clicked governs a press on the
  // item, notClicked a press beside it, and done both a tap-up and a swipe.
  bool hasAnim, done, clicked, notClicked;
  enum Gesture { PressOnItem, PressBeside, TapUp, Swipe } gesture;
  bool closes;
};
// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const AnimCase& c, std::ostream* os) { *os << c.name; }

class AnimAnswersTest : public UIItemTest, public ::testing::WithParamInterface<AnimCase> {};

TEST_P(AnimAnswersTest, TheAnswerDecides) {
  const AnimCase& c = GetParam();
  UIItemDisplay::Complex_UIItem* it = c.hasAnim ? fake : plain;
  int swipes = 0;
  // The handler refers to the local counter, so it has to be removed before the test returns.
  Controll::onSwipeStart.Add(EventKey(this), [&](Vector2, Vector2) { ++swipes; });
  UIItemDisplay::Show(it);
  StepFrames(kFadeInFrames + 1);
  if (c.hasAnim) {
    // The answers belong to the shown copy's behaviour, so they are set after Show.
    FakeItemAnim* anim = FakeAnim();
    anim->done = c.done;
    anim->clicked = c.clicked;
    anim->notClicked = c.notClicked;
  }
  switch (c.gesture) {
    case AnimCase::PressOnItem:
      Press(kCenter);
      break;
    case AnimCase::PressBeside:
      Press(kBeside);
      break;
    case AnimCase::TapUp:
      // The press half of this tap must not close anything by itself. It lands beside the item,
      // and the tap-up cases leave notClicked false, so the outcome is down to the release.
      Tap(kBeside);
      break;
    case AnimCase::Swipe:
      Press(kBeside);
      // Moves 200 up without letting go, so a close can only come from the swipe and not from a
      // release.
      InputDriver::Move(kBeside + Vector2(0, 200));
      StepFrames(1);
      break;
  }
  Controll::onSwipeStart.Remove(EventKey(this));
  EXPECT_EQ(UIItemDisplay::IsAnimating, c.closes) << c.name;
  if (c.gesture == AnimCase::Swipe && !c.closes) {
    EXPECT_EQ(swipes, 0) << "a swipe the item holds back moves no camera either";
  }
}

// The two cases for each gesture on the fake item differ in one answer alone, which pins the
// outcome on that answer. The names become part of the test names, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnimAnswersTest,
    ::testing::Values(
        AnimCase{"PressOnWhenClickedCanFade", true, true, true, false, AnimCase::PressOnItem, true},
        AnimCase{"PressOnWhenNot", true, true, false, false, AnimCase::PressOnItem, false},
        AnimCase{"PressBesideWhenNotClickedCanFade", true, false, true, true, AnimCase::PressBeside,
                 true},
        AnimCase{"PressBesideWhenNot", true, false, true, false, AnimCase::PressBeside, false},
        AnimCase{"TapUpWhenDone", true, true, true, false, AnimCase::TapUp, true},
        AnimCase{"TapUpWhenNotDone", true, false, true, false, AnimCase::TapUp, false},
        AnimCase{"SwipeWhenDone", true, true, true, false, AnimCase::Swipe, true},
        AnimCase{"SwipeWhenNotDone", true, false, true, false, AnimCase::Swipe, false},
        // Without a behaviour of its own: closes on a press on it, a tap-up and a swipe.
        AnimCase{"PlainPressOn", false, false, false, false, AnimCase::PressOnItem, true},
        AnimCase{"PlainPressBeside", false, false, false, false, AnimCase::PressBeside, false},
        AnimCase{"PlainTapUp", false, false, false, false, AnimCase::TapUp, true},
        AnimCase{"PlainSwipe", false, false, false, false, AnimCase::Swipe, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIItemTest, TheItemsBehaviourFadesWithTheDisplay) {
  UIItemDisplay::Show(fake);
  StepFrames(kFadeInFrames + 1);
  const std::vector<float>& vis = FakeAnim()->visibilities;
  // One more frame ran than the fade has steps, so the equal count shows the behaviour is no
  // longer called once the fade is done.
  ASSERT_EQ(vis.size(), static_cast<std::size_t>(kFadeInFrames));
  // The first step is t = 1/16, which eases to 3/256 - 2/4096 = 0.0112.
  EXPECT_NEAR(vis.front(), Mathf::SmoothStep(0, 1, 1 / 16.0f), 1e-6f);
  EXPECT_EQ(vis.back(), 1);
  EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(300, 300));
  // Shown while the other item is still open, so the tap area must change over with the item.
  UIItemDisplay::Show(plain);  // no ScaleInfo: the first child's scale
  EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(200, 100));
}

// Bad template content: one warning naming the object; the item still shows and closes.
TEST_F(UIItemTest, ATemplateWithoutChildrenHasNoTapAreaAndSaysSoOnce) {
  Engine::RegisterTemplate("BareTemplate", [] {
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<RectTransform>();
    return go;
  });
  // Set before the first Show, since an item goes on using the copy it made then.
  plain->templateName = "BareTemplate";
  // The second round shows that the warning is not repeated and that a tap beside still closes an
  // item with an empty tap area.
  for (int i = 0; i < 2; ++i) {
    UIItemDisplay::Show(plain);
    StepFrames(kFadeInFrames + 1);
    EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(0, 0));
    Tap(kBeside);
    StepFrames(kFadeOutFrames + 1);
    EXPECT_FALSE(UIItemDisplay::IsVisible);
  }
  EXPECT_EQ(LogCount("'Plain': the template has no child \"ScaleInfo\""), 1u);
}

TEST_F(UIItemTest, ARoomClockWithoutAnAnimatorIsNamedAndLeftAlone) {
  // Only the animator goes; the object keeps its tag, so it is still found.
  DestroyImmediate(roomClockAnimator);
  ShowByTap("Clock");
  EXPECT_EQ(LogCount("'RoomClock' has no animator; the clock is not synced"), 1u);
}

TEST_F(BookTest, ABookWithoutAnEffectCameraWarnsOnceAndStillTurns) {
  // The book has nothing to draw through now, yet the tap on the page must still reach it.
  DestroyImmediate(effects.root);
  ShowByTap("Book");
  EXPECT_EQ(LogCount("UIBook 'UIBookTemplate(Clone)': no effect camera"), 1u);
  Tap(kRightPage);
  EXPECT_EQ(ActiveSpreads(), Strings{"Spread1"});
}

}  // namespace
}  // namespace game::testing
