/*
 * Tests the full-screen item display from opening to putting away, along with the ways a show can
 * be cut short. An item is opened by a tap on its launcher or by a direct call to Show, fades in
 * over 16 frames, and fades out over 8 once a gesture closes it. The display's state is static, so
 * the tests check that it is cleared after a normal close, a room change, a switched-off display
 * and a scene change. Results are read from that state, the scene objects, the posted sounds and
 * the order of the callbacks. Frame counts are exact: a tap's release frame is already the first
 * frame of the fade, while a direct Show has stepped none.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"
#include "framework/rooms/room_manager.h"
#include "interface/local_ui_anchor.h"
#include "tests/interface/ui_item_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(UIItemTest, ASpriteItemFadesInOverTheDimmedRoomAndGatesTheWorld) {
  std::vector<std::string> worldTaps;
  // The handler refers to a local vector, so it has to be removed before the test returns.
  Controll::onTappedCollider.Add(EventKey(this), [&](Collider* c, bool start) {
    worldTaps.push_back(c->gameObject()->name() + (start ? "+" : "-"));
  });
  TapOnObject("Poster");
  // The tap that opens the item is itself delivered in full, press and release; the world is
  // closed to taps after it.
  EXPECT_EQ(worldTaps, (Strings{"Poster+", "Poster-"}));
  EXPECT_TRUE(UIItemDisplay::IsVisible);
  EXPECT_TRUE(UIItemDisplay::IsAnimating);
  EXPECT_TRUE(UIItemDisplay::ShowingSpriteItem);
  EXPECT_TRUE(UIItem::AnyItemVisible());
  EXPECT_EQ(UIItemDisplay::item.get(), poster);
  EXPECT_TRUE(ImageObject()->activeSelf());
  EXPECT_TRUE(display->bg->activeSelf());
  EXPECT_EQ(display->image->sprite(), sprite);
  EXPECT_EQ(display->image->rectTransform()->sizeDelta(), Vector2(300, 400)) << "native size";
  EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(300, 400));
  EXPECT_FALSE(display->button->raycastTarget) << "no tap reaches the item while it fades";
  EXPECT_EQ(Posted(), Strings{"gen_change_image@UIItemDisplay"});

  // The holder comes from the out pose, the picture from grey and transparent.
  RectTransform* holder = display->animObject.get();
  EXPECT_GT(holder->anchoredPosition().y, -1000);
  EXPECT_LT(holder->anchoredPosition().y, 0);
  Color c = display->image->color();
  EXPECT_LT(c.r, 1);
  // Brightness and alpha move together from (0.5, 0) to (1, 1): at alpha 0.25 the red channel is
  // 0.625.
  EXPECT_NEAR(c.r, 0.5f + 0.5f * c.a, 1e-5f);

  StepFrames(kFadeInFrames);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
  EXPECT_TRUE(display->button->raycastTarget);
  EXPECT_EQ(holder->anchoredPosition(), Vector2(0, 0));
  EXPECT_NEAR(holder->transform()->localScale().x, 1, 1e-6f);
  EXPECT_EQ(display->image->color(), Color::white);
  EXPECT_NEAR(BgColor().r, 0.7f, 1e-5f) << "white blended 0.3 towards black";
  // The factor is 1 - 0.65 * visibility, so full visibility gives 0.35.
  EXPECT_FLOAT_EQ(UIItemDisplay::VignetteFactor(), 0.35f);
  EXPECT_EQ(posterArt->color.a, 0) << "the poster in the room is hidden behind its picture";

  // A tap on another world object reaches nothing while the item shows.
  worldTaps.clear();
  TapOnObject("Book");
  EXPECT_TRUE(worldTaps.empty());
  EXPECT_EQ(UIItemDisplay::item.get(), poster);
  Controll::onTappedCollider.Remove(EventKey(this));
}

TEST_F(UIItemTest, VignetteFactorAndTheRoomObjectFollowTheFade) {
  // Frame k of the fade in has lerp k / 16, frame k of the fade out 1 - k / 8.
  TapOnObject("Poster");  // frame 1 of the fade in is the release
  // Each pass checks a frame and then steps to the next. At k = 4 the smoothed visibility is
  // 0.15625, so the vignette factor is about 0.898 and the poster's alpha 0.375. The poster is
  // gone once visibility reaches 0.25, which happens at frame 6, long before the picture is fully
  // in.
  for (int k = 1; k <= kFadeInFrames; ++k) {
    const float vis = Mathf::SmoothStep(0, 1, k / 16.0f);
    EXPECT_NEAR(UIItemDisplay::itemVisibility, vis, 1e-5f) << "fade in frame " << k;
    EXPECT_NEAR(UIItemDisplay::VignetteFactor(), 1 - 0.65f * vis, 1e-5f);
    EXPECT_NEAR(posterArt->color.a, 1 - Mathf::Clamp01(4 * vis), 1e-5f);
    StepFrames(1);
  }
  // The vignette's inner ring closes in by the same factor.
  const Vector3 shown = effects.vignette->radii[0]->localScale();
  // Press() steps one frame, so the loop starts at frame 1 of the fade out. The pointer stays down
  // throughout: closing on the picture needs no release.
  Press(kCenter);  // the press on the picture starts the fade out
  for (int k = 1; k <= kFadeOutFrames; ++k) {
    // The same curve run backwards in half the time: k = 4 gives visibility 0.5 and factor 0.675.
    const float vis = 1 - Mathf::SmoothStep(0, 1, k / 8.0f);
    EXPECT_NEAR(UIItemDisplay::VignetteFactor(), 1 - 0.65f * vis, 1e-5f) << "fade out frame " << k;
    EXPECT_NEAR(posterArt->color.a, 1 - Mathf::Clamp01(4 * vis), 1e-5f);
    StepFrames(1);
  }
  // At k = 8 the visibility is already 0, and the loop's last step gives the display one more
  // frame to finish. Other tests wait kFadeOutFrames + 1 for the same reason.
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FLOAT_EQ(UIItemDisplay::VignetteFactor(), 1);
  EXPECT_EQ(posterArt->color.a, 1);
  EXPECT_NEAR(shown.x / effects.vignette->radii[0]->localScale().x, 0.35f, 1e-4f);
}

// How a shown sprite item is put away: the frame the fade out starts in, and whether
// the press or the release (or the swipe) did it.
struct PutAway {
  const char* name;
  enum Gesture { PressOnItem, TapBeside, SwipeBeside, Wheel } gesture;
  bool closedByPress;  // else by what follows it
};
// Found by GoogleTest through the parameter's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const PutAway& c, std::ostream* os) { *os << c.name; }

class SpritePutAwayTest : public UIItemTest, public ::testing::WithParamInterface<PutAway> {};

TEST_P(SpritePutAwayTest, PutsTheItemAwayWithItsCallsInOrder) {
  const PutAway& c = GetParam();
  std::vector<std::string> calls;
  // The first callback runs after the item is gone and the second as the fade out starts. Both
  // have the same form, so swapping them would still compile.
  UIItemDisplay::Show(
      poster, [&] { calls.push_back("after"); }, [&] { calls.push_back("pre"); });
  // One frame more than the fade's 16, as Show is called between frames and the end of the fade
  // needs a frame of its own.
  StepFrames(kFadeInFrames + 1);
  ASSERT_FALSE(UIItemDisplay::IsAnimating);
  // Drops the sound of the opening, so that the list below holds just what the closing posts.
  Aurix::ClearCalls();

  switch (c.gesture) {
    case PutAway::PressOnItem:
    case PutAway::TapBeside:
      Press(c.gesture == PutAway::PressOnItem ? kCenter : kBeside);
      // Tells the two taps apart: a press on the picture closes at once, a press beside it waits
      // for the release.
      EXPECT_EQ(UIItemDisplay::IsAnimating, c.closedByPress);
      Release();
      break;
    case PutAway::SwipeBeside:
      Press(kBeside);
      EXPECT_FALSE(UIItemDisplay::IsAnimating);
      InputDriver::Move(kBeside + Vector2(0, 200));  // past 5 mm
      StepFrames(1);
      // No frame is stepped after this, so the fade found below was started by the swipe and not
      // by the release.
      InputDriver::Release();
      break;
    case PutAway::Wheel:
      // Called directly and checked without a frame: the fade out starts inside the call. Other
      // tests close with 0, so the amount does not decide.
      UIItemDisplay::ScrollWheelAction(0.3f);
      break;
  }
  EXPECT_TRUE(UIItemDisplay::IsAnimating) << c.name;
  // Just the first callback has run at this point; the other must wait for the end of the fade.
  EXPECT_EQ(calls, Strings{"pre"});
  EXPECT_EQ(Posted(), Strings{"gen_put_back@UIItemDisplay"});
  StepFrames(kFadeOutFrames + 1);
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
  EXPECT_FALSE(UIItem::AnyItemVisible());
  EXPECT_FALSE(ImageObject()->activeSelf());
  EXPECT_FALSE(display->bg->activeSelf());
  EXPECT_FALSE(display->button->raycastTarget);
  EXPECT_EQ(display->animObject->anchoredPosition(), Vector2(0, -1000)) << "back at the out pose";
  EXPECT_EQ(calls, (Strings{"pre", "after"}));
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Gestures, SpritePutAwayTest,
                         ::testing::Values(PutAway{"PressOnItem", PutAway::PressOnItem, true},
                                           PutAway{"TapBeside", PutAway::TapBeside, false},
                                           PutAway{"SwipeBeside", PutAway::SwipeBeside, false},
                                           PutAway{"Wheel", PutAway::Wheel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIItemTest, ClosingTriggersWaitForTheFadeAndShowDuringAFadeStartsNoOther) {
  TapOnObject("Poster");
  // The button takes no taps during the fade, and a wheel action is ignored as well, so neither
  // may start a fade out.
  Tap(kCenter);
  UIItemDisplay::ScrollWheelAction(0);
  EXPECT_TRUE(UIItemDisplay::IsAnimating);
  EXPECT_TRUE(Posted() == Strings{"gen_change_image@UIItemDisplay"}) << "no put-back while fading";

  // Another item asked for meanwhile takes the poster's place in the running fade.
  UIItemDisplay::Show(fake);
  EXPECT_EQ(UIItemDisplay::item.get(), fake);
  // The swap happens inside Show, with no frame between: the picture is off and the new item's
  // view exists and is active.
  EXPECT_FALSE(ImageObject()->activeSelf());
  ASSERT_TRUE(fake->instance);
  EXPECT_TRUE(fake->instance->activeSelf());
  // Counts from the poster's fade: 1 frame for the opening tap, 2 for the tap on the centre and
  // these 14 make 17, the fade's 16 and one to end it. A restarted fade would still be running.
  StepFrames(kFadeInFrames - 2);
  EXPECT_FALSE(UIItemDisplay::IsAnimating) << "the first fade's end, no second fade";
  EXPECT_EQ(Posted(), Strings{"gen_change_image@UIItemDisplay"});
  EXPECT_NEAR(FakeAnim()->visibilities.back(), 1, 1e-6f);
  // The button has taken the size of the new item, 300 x 300 from its template, and not the
  // poster's 300 x 400.
  EXPECT_EQ(display->button->rectTransform()->sizeDelta(), Vector2(300, 300));
}

TEST_F(UIItemTest, ARoomChangeHidesAtOnceWithoutSoundOrCalls) {
  std::vector<std::string> calls;
  UIItemDisplay::Show(
      poster, [&] { calls.push_back("after"); }, [&] { calls.push_back("pre"); });
  StepFrames(4);  // mid fade in
  bool hiddenAtEvent = false;
  // Records the state at the moment of the event, as checking after the wait could not tell
  // whether the item was hidden in time.
  RoomManager::onRoomChange.Add(EventKey(this),
                                [&](Room::Name) { hiddenAtEvent = !UIItemDisplay::IsVisible; });
  // Zero times keep the room's own fade from outlasting the half second stepped below.
  shop->fadeTiming = {0, 0, 0, 0};
  RoomManager::ChangeRoom(Room::Name::_01_Clockshop, Room::Name::_01_House);
  StepSeconds(0.5f);
  RoomManager::onRoomChange.Remove(EventKey(this));
  EXPECT_TRUE(hiddenAtEvent);
  EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_House);
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
  EXPECT_FALSE(ImageObject()->activeSelf());
  EXPECT_FALSE(display->bg->activeSelf());
  EXPECT_FALSE(display->button->raycastTarget) << "the stopped fade in did not let taps in";
  EXPECT_FLOAT_EQ(UIItemDisplay::VignetteFactor(), 1);
  EXPECT_TRUE(calls.empty());
  // Looks for the one unwanted sound instead of comparing the list, which still holds the sound of
  // the opening.
  for (const std::string& e : Posted()) EXPECT_NE(e, "gen_put_back@UIItemDisplay");
  // The display is ready for the next item.
  UIItemDisplay::Show(poster);
  EXPECT_TRUE(UIItemDisplay::IsAnimating);
}

// The display going away mid-show (its room or canvas switched off, its scene left) must
// not leave the world without taps, the back button hidden or the next display stuck.
struct Interruption {
  const char* name;
  bool duringFadeOut;
  enum How { DeactivateObject, DisableComponent } how;
};
void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

class DisplayInterruptedTest : public UIItemTest,
                               public ::testing::WithParamInterface<Interruption> {};

TEST_P(DisplayInterruptedTest, ClearsTheGatesAndShowsAgainLater) {
  const Interruption& c = GetParam();
  int afterCalls = 0;
  UIItemDisplay::Show(fake, [&] { ++afterCalls; });
  // Either 5 frames into the 16 of the fade in, or fully shown and then 2 frames into the 8 of the
  // fade out. Both leave a fade running to be cut off.
  StepFrames(c.duringFadeOut ? kFadeInFrames + 1 : 5);
  if (c.duringFadeOut) {
    UIItemDisplay::ScrollWheelAction(0);
    StepFrames(2);
  }
  ASSERT_TRUE(UIItemDisplay::IsAnimating);
  FakeAnim()->done = false;  // would hold swipes back if the item stayed

  if (c.how == Interruption::DeactivateObject) {
    display->gameObject()->SetActive(false);
  } else {
    display->SetEnabled(false);
  }
  // Checked before a frame is stepped: the static state is cleared by the switch-off itself.
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
  EXPECT_FALSE(UIItem::AnyItemVisible());
  EXPECT_TRUE(UIItem::SwipingAllowed());
  EXPECT_FLOAT_EQ(UIItemDisplay::VignetteFactor(), 1);
  // The view is hidden but not destroyed, as it is still reachable through the item.
  EXPECT_FALSE(fake->instance->activeSelf());
  // Longer than what was left of either fade, so a fade that had survived would have ended and
  // made its call by now.
  StepFrames(kFadeInFrames);
  EXPECT_EQ(afterCalls, 0) << "the stopped fade makes no calls";
  EXPECT_FALSE(UIItemDisplay::IsVisible) << "the stopped fade does not come back";

  // World taps arrive again.
  std::vector<std::string> worldTaps;
  Controll::onTappedCollider.Add(
      EventKey(this), [&](Collider* col, bool) { worldTaps.push_back(col->gameObject()->name()); });
  TapOnObject("Book");
  Controll::onTappedCollider.Remove(EventKey(this));
  // One entry for the press and one for the release; the tap opens nothing because the display is
  // still off.
  EXPECT_EQ(worldTaps, (Strings{"Book", "Book"}));

  if (c.how == Interruption::DeactivateObject) {
    display->gameObject()->SetActive(true);
  } else {
    display->SetEnabled(true);
  }
  // A different item from the interrupted one, to show that the display itself recovered and holds
  // on to nothing.
  UIItemDisplay::Show(poster);
  StepFrames(kFadeInFrames + 1);
  EXPECT_TRUE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayInterruptedTest,
    ::testing::Values(Interruption{"ObjectOffInFadeIn", false, Interruption::DeactivateObject},
                      Interruption{"ObjectOffInFadeOut", true, Interruption::DeactivateObject},
                      Interruption{"ComponentOffInFadeIn", false, Interruption::DisableComponent},
                      Interruption{"ComponentOffInFadeOut", true, Interruption::DisableComponent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIItemTest, LeavingTheSceneMidShowLeavesTheNextSceneFree) {
  UIItemDisplay::Show(poster);
  StepFrames(3);
  // Loads the same scene again, which rebuilds it and points the fixture's fields at the new
  // objects.
  LoadSceneNow("ItemScene");
  EXPECT_FALSE(UIItemDisplay::IsVisible);
  EXPECT_FALSE(UIItemDisplay::IsAnimating);
  EXPECT_FALSE(UIItemDisplay::item) << "the old scene's item reads empty";
  // The same wait as in SetUp: taps are blocked until the scene's own fade in has passed.
  StepSeconds(4.25f);
  TapOnObject("Poster");
  EXPECT_TRUE(UIItemDisplay::IsAnimating) << "the new scene's display fades";
}

TEST_F(UIItemTest, ALauncherLeftMidPressForgetsThePress) {
  auto* launcher =
      GameObject::Find("RoomManager/Clockshop/Box")->GetComponent<ClickAndShowComplexUIItem>();
  InputDriver::Press(test::ScreenPointOf("Box"));
  StepFrames(1);
  EXPECT_TRUE(launcher->startedClickOnItem);
  launcher->SetEnabled(false);
  // No frame lies between, so disabling the launcher is what clears the flag.
  EXPECT_FALSE(launcher->startedClickOnItem);
  launcher->SetEnabled(true);
  InputDriver::Release();
  StepFrames(1);
  EXPECT_FALSE(UIItemDisplay::IsVisible) << "a release without its press opens nothing";
}

TEST_F(UIItemTest, SwipingIsHeldBackOnlyWhileAnItemMayNotBePutAway) {
  EXPECT_TRUE(UIItemDisplay::AllowsSwiping());
  UIItemDisplay::Show(fake);
  StepFrames(kFadeInFrames + 1);
  EXPECT_TRUE(UIItem::SwipingAllowed());
  // The item's own behaviour now reports an unfinished animation, and that alone holds swipes
  // back.
  FakeAnim()->done = false;
  EXPECT_FALSE(UIItemDisplay::AllowsSwiping());
  EXPECT_FALSE(UIItem::SwipingAllowed());
  FakeAnim()->done = true;
  LocalUIAnchor::ItemVisible = true;
  EXPECT_TRUE(UIItemDisplay::AllowsSwiping());
  EXPECT_FALSE(UIItem::SwipingAllowed()) << "the inspection overlay forbids swiping";
  // A static flag, reset so that later tests can swipe.
  LocalUIAnchor::ItemVisible = false;
}

// Bad scene values: one warning naming the object, nothing shown, nothing blocked.
TEST_F(UIItemTest, ItemsWithNothingToShowAreRefusedWithOneWarning) {
  // Each item is broken in its own way: no sprite, an empty template name, and a name that was
  // never registered.
  poster->sprite = nullptr;
  book->templateName.clear();
  struct Case {
    UIItem* item;
    const char* warning;
  };
  plain->templateName = "NoSuchTemplate";
  for (const Case& c :
       {Case{poster, "item 'Poster' has no sprite"}, Case{book, "item 'Book' has no template"},
        Case{plain, "'Plain': no template to show"}}) {
    UIItemDisplay::Show(c.item);
    EXPECT_EQ(LogCount(c.warning), 1u) << c.warning;
    EXPECT_FALSE(UIItemDisplay::IsVisible);
    EXPECT_FALSE(UIItemDisplay::IsAnimating);
    // The refused item must not stay behind as the current one, or the next case would start from
    // a wrong state.
    EXPECT_FALSE(UIItemDisplay::item);
  }
  UIItemDisplay::Show(nullptr);
  EXPECT_EQ(LogCount("no item given"), 1u);
  EXPECT_FALSE(ImageObject()->activeSelf());
  EXPECT_FALSE(display->bg->activeSelf());
}

TEST_F(UIItemTest, WithoutADisplayShowWarnsAndBlocksNothing) {
  display->gameObject()->SetActive(false);
  UIItemDisplay::Show(poster);
  // The warning names both the lack and the item, and the world must stay open to taps, since
  // nothing would ever close an item that is not on screen.
  EXPECT_EQ(LogCount("the scene has no item display; 'Poster' is not shown"), 1u);
  EXPECT_FALSE(UIItem::AnyItemVisible());
  EXPECT_TRUE(UIItem::SwipingAllowed());
}

TEST_F(UIItemTest, ADisplayMissingItsPartsWarnsAndStillShows) {
  // Switched off while its parts are removed, so that switching it on again runs the check for
  // them.
  display->gameObject()->SetActive(false);
  display->bg = nullptr;
  display->button = nullptr;
  display->gameObject()->SetActive(true);
  EXPECT_EQ(LogCount("UIItemDisplay 'UIItemDisplay': no bg set"), 1u);
  EXPECT_EQ(LogCount("UIItemDisplay 'UIItemDisplay': no button set"), 1u);
  UIItemDisplay::Show(poster);
  StepFrames(kFadeInFrames + 1);
  EXPECT_TRUE(UIItemDisplay::IsVisible);
  // With no button to hit, closing depends on the release beside the item, which does not go
  // through the button.
  Tap(kBeside);
  StepFrames(kFadeOutFrames + 1);
  EXPECT_FALSE(UIItemDisplay::IsVisible) << "a tap beside still puts it away";
}

}  // namespace
}  // namespace game::testing
