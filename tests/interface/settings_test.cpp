/*
 * Drives the settings menu with simulated keys, taps and pointer moves, in a level and on the
 * title, and checks what shows, where the buttons sit and whether game input runs. In a level,
 * opening first fades in a backdrop and then shows the menu, so tests wait before they tap;
 * closing hides the menu at once while the backdrop fades behind it. tapUps counts the taps that
 * still reach the game. AreVisible, Inst, MainGear and the hover and click objects are static and
 * shared by all menus.
 */
#include "interface/settings.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "framework/input/controll.h"
#include "interface/experience_anim.h"
#include "tests/interface/menu_fixture.h"

namespace game::testing {
namespace {

using SettingsTest = MenuTest;

float BackdropAlpha(Settings* s) { return s->fade.get()->color.a; }

TEST_F(SettingsTest, TheBackKeyOpensTheLevelMenuOverAFadingBackdropAndClosesIt) {
  LoadLevel();
  EXPECT_FALSE(Settings::IsMain);
  EXPECT_FALSE(Shown(settings->menu));
  EXPECT_FALSE(Shown(Ref<GameObject>(settings->fade.get()->gameObject())));

  InputDriver::Key(KeyCode::Escape);
  StepFrames(1);
  EXPECT_TRUE(Settings::AreVisible);
  EXPECT_TRUE(settings->fade.get()->gameObject()->activeSelf());
  // One frame into the fade the alpha must lie strictly between its ends, which rules out both a
  // jump to opaque and a fade that has not begun.
  const float early = BackdropAlpha(settings);
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 1.0f);
  EXPECT_FALSE(Shown(settings->menu)) << "the menu waits for the full backdrop";
  StepSeconds(1.0f / 3);
  EXPECT_FLOAT_EQ(BackdropAlpha(settings), 1.0f);
  ASSERT_TRUE(Shown(settings->menu));
  EXPECT_TRUE(Shown(settings->mainPanel));
  EXPECT_FALSE(Shown(settings->volumePanel));

  // Four buttons, one pitch apart, centred half a pitch above the middle.
  const float h = settings->buttonPitch();
  // With a pitch of 1 the four rows lie at 2, 1, 0 and -1, whose mean is 0.5. The title tests
  // further down use such heights as bare numbers, so a changed pitch has to be carried over
  // there.
  ASSERT_FLOAT_EQ(h, 1.0f);
  for (const Ref<Collider>* b :
       {&settings->returnToGame, &settings->how, &settings->volume, &settings->backToMenu})
    EXPECT_TRUE(Shown(*b));
  EXPECT_FLOAT_EQ(LocalY(settings->returnToGame), 2 * h);
  EXPECT_FLOAT_EQ(LocalY(settings->how), h);
  EXPECT_FLOAT_EQ(LocalY(settings->volume), 0);
  EXPECT_FLOAT_EQ(LocalY(settings->backToMenu), -h);

  // While it is open the game's input is skipped.
  tapUps = 0;
  Tap(Vector2(100, 100));
  EXPECT_EQ(tapUps, 0);

  BackKey();
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Shown(settings->menu)) << "closing hides the menu at once";
  // The backdrop object stays active until its fade out has ended, so it is checked after a wait
  // and not right after the key.
  StepSeconds(0.4f);
  EXPECT_FALSE(settings->fade.get()->gameObject()->activeSelf());
  Tap(Vector2(100, 100));
  EXPECT_EQ(tapUps, 1);
}

TEST_F(SettingsTest, TheBackKeyDoesNothingWhileInputIsBlocked) {
  LoadLevel();
  CutScene::IsPlaying = true;
  // The two keys must not add up: the one during the block is dropped, so the next one opens the
  // menu instead of closing it.
  BackKey();
  EXPECT_FALSE(Settings::AreVisible);
  CutScene::IsPlaying = false;
  BackKey();
  EXPECT_TRUE(Settings::AreVisible);
}

// Back keys faster than the fade: each newer fade takes over, so the menu ends as the
// last key left it, over a backdrop that matches.
TEST_F(SettingsTest, BackKeysDuringTheBackdropFadeEndAsTheLastOneLeftIt) {
  LoadLevel();
  // Three keys toggle the menu open, closed and open again, so an odd count must end with it
  // showing.
  for (int keys = 1; keys <= 3; ++keys) {
    InputDriver::Key(KeyCode::Escape);
    StepFrames(4);
  }
  StepSeconds(0.5f);
  EXPECT_TRUE(Settings::AreVisible);
  EXPECT_TRUE(Shown(settings->menu));
  EXPECT_TRUE(settings->fade.get()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(BackdropAlpha(settings), 1.0f);

  // The same run from an open menu gives closed, open, closed. A leftover fade in would show here
  // as an active backdrop behind a hidden menu.
  InputDriver::Key(KeyCode::Escape);
  StepFrames(4);
  InputDriver::Key(KeyCode::Escape);
  StepFrames(4);
  InputDriver::Key(KeyCode::Escape);
  StepSeconds(0.5f);
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Shown(settings->menu));
  EXPECT_FALSE(settings->fade.get()->gameObject()->activeSelf());
  tapUps = 0;
  Tap(Vector2(100, 100));
  EXPECT_EQ(tapUps, 1) << "input runs again";
}

TEST_F(SettingsTest, TheLevelMenusButtonsActOnTheirPress) {
  LoadLevel();
  BackKey();
  StepSeconds(0.5f);

  Tap(settings->volume);
  EXPECT_TRUE(Shown(settings->volumePanel));
  EXPECT_FALSE(Shown(settings->mainPanel));
  Tap(settings->volumeReturn);
  EXPECT_TRUE(Shown(settings->mainPanel));

  // A press on one button released on another is the first one's.
  const Vector2 path[] = {PointOf(settings->volume), PointOf(settings->returnToGame)};
  // The drag presses on volume and lifts over return to game. Had the release counted, the menu
  // would have closed, so the check on AreVisible matters as much as the one on the panel.
  InputDriver::Drag(path, 3);
  StepFrames(5);
  EXPECT_TRUE(Shown(settings->volumePanel));
  EXPECT_TRUE(Settings::AreVisible);
  Tap(settings->volumeReturn);

  Tap(settings->returnToGame);
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Shown(settings->menu));
  StepSeconds(0.5f);
  tapUps = 0;
  Tap(Vector2(100, 100));
  EXPECT_EQ(tapUps, 1);
}

TEST_F(SettingsTest, BackToTheTitleStopsAllSoundFirst) {
  LoadLevel();
  BackKey();
  StepSeconds(0.5f);
  Tap(settings->backToMenu);
  // The call log is read before the three frames given to the scene change, so the stop must
  // already have been posted by then.
  const AurixCall* stop = Aurix::LastCall(AurixOp::PostEvent, "stop_all");
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->emitterName, "Menu");
  StepFrames(3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TitleScreen_New");
}

TEST_F(SettingsTest, HowToPlayHidesTheMenuAndItComesBackOnItsMainPanel) {
  LoadLevel();
  BackKey();
  StepSeconds(0.5f);
  Tap(settings->volume);
  Tap(settings->volumeReturn);
  Tap(settings->how);
  EXPECT_TRUE(HowTo::IsActive);
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Shown(settings->menu));
  EXPECT_TRUE(settings->fade.get()->gameObject()->activeSelf()) << "the backdrop stays";
  EXPECT_FLOAT_EQ(howTo->transform()->localPosition().y, 0.8f);
  // One tap for each of the four pages; the last one ends the how-to, which brings the menu back
  // without another key.
  for (int page = 0; page < 4; ++page) {
    StepSeconds(0.8f);  // the last page's fade out and this one's fade in
    Tap(Vector2(960, 540));
  }
  StepSeconds(0.5f);
  EXPECT_FALSE(HowTo::IsActive);
  EXPECT_TRUE(Settings::AreVisible);
  EXPECT_TRUE(Shown(settings->menu));
  EXPECT_TRUE(Shown(settings->mainPanel));
}

TEST_F(SettingsTest, TheDesktopHoverGrowsTheButtonUnderThePointerAndTheClickPulsesIt) {
  LoadLevel();
  BackKey();
  StepSeconds(0.5f);
  GameObject* volume = settings->volume.get()->gameObject();
  GameObject* how = settings->how.get()->gameObject();
  InputDriver::Move(PointOf(settings->volume));
  StepFrames(1);
  EXPECT_FLOAT_EQ(volume->transform()->localScale().x, Settings::kHoverScale);
  // Going straight from one button to the other must shrink the first in the same frame in which
  // the second grows.
  InputDriver::Move(PointOf(settings->how));
  StepFrames(1);
  EXPECT_FLOAT_EQ(volume->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(how->transform()->localScale().x, Settings::kHoverScale);
  // Away from both buttons the scale returns to 1 and the shared hover pointer is cleared, so no
  // object stays remembered.
  InputDriver::Move(Vector2(5, 5));
  StepFrames(1);
  EXPECT_FLOAT_EQ(how->transform()->localScale().x, 1.0f);
  EXPECT_EQ(Settings::hoverObject.get(), nullptr);
}

// A menu left open in one scene must not reach into the next: the next scene starts with
// no menu and with game input running.
TEST_F(SettingsTest, TheMenuDoesNotOutliveItsScene) {
  LoadLevel();
  BackKey();
  StepSeconds(0.5f);
  ASSERT_TRUE(Settings::AreVisible);
  ASSERT_EQ(Settings::Inst.get(), settings);

  LoadSceneNow("Empty");
  EXPECT_EQ(Settings::Inst.get(), nullptr);
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Settings::Interaction());
  // These static calls run while Inst is null, so they have to cope without a menu. The key after
  // them must not open one either.
  Settings::HideSettings();
  Settings::SetSpeechBubbleText("Dansk", FontAsset::Default());
  InputDriver::Key(KeyCode::Escape);
  StepFrames(2);
  EXPECT_FALSE(Settings::AreVisible);

  LoadLevel();
  EXPECT_EQ(Settings::Inst.get(), settings) << "the next scene's menu takes over";
}

TEST_F(SettingsTest, TheTitleMenuSlidesInWithItsOwnButtonsAndTheGear) {
  // Set before the load, so the title starts with its gear allowed.
  Settings::MainGear = true;
  LoadTitle();
  EXPECT_TRUE(Settings::IsMain);
  EXPECT_TRUE(settings->gearShowing()) << "the title picture is in place";
  StepSeconds(0.5f);
  SpriteRenderer* gear = settings->gear.get();
  EXPECT_TRUE(gear->enabled());
  EXPECT_FLOAT_EQ(gear->color.a, 0.65f);
  EXPECT_TRUE(Shown(settings->speechBubble));

  Tap(PointOf(gear->gameObject()));
  // The title menu slides in, so a full second passes before the places of its buttons are read.
  StepSeconds(1.0f);
  ASSERT_TRUE(Settings::AreVisible);
  ASSERT_TRUE(Shown(settings->menu));
  // Desktop: close, how to play, volume and exit, centred on half a pitch above the middle.
  EXPECT_TRUE(Shown(settings->exitGame));
  EXPECT_TRUE(Shown(settings->mainMenuBackButton));
  EXPECT_FLOAT_EQ(LocalY(settings->closeSettings), 2);
  EXPECT_FLOAT_EQ(LocalY(settings->how), 1);
  EXPECT_FLOAT_EQ(LocalY(settings->volume), 0);
  EXPECT_FLOAT_EQ(LocalY(settings->exitGame), -1);

  // The exit button pulses under the pointer and ends at the hover size.
  GameObject* exit = settings->exitGame.get()->gameObject();
  InputDriver::Tap(PointOf(settings->exitGame));
  // Four frames catch the pulse on its way: the scale is above 1 and clickObject still names the
  // button. Once it has run out, the pointer still rests on the button, so the scale settles at
  // kHoverScale and not at 1.
  StepFrames(4);
  EXPECT_EQ(Application::quitRequests(), 1);
  EXPECT_EQ(Settings::clickObject.get(), exit);
  EXPECT_GT(exit->transform()->localScale().x, 1.0f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(exit->transform()->localScale().x, Settings::kHoverScale);
  EXPECT_EQ(Settings::clickObject.get(), nullptr);
  Tap(settings->mainMenuBackButton);
  EXPECT_FALSE(Settings::AreVisible);
  EXPECT_FALSE(Shown(settings->menu));
  StepSeconds(1.0f);
  // A flag left set would go on blocking input, as in the test of the blocked back key.
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(SettingsTest, OnAPhoneTheTitleBackKeyParksTheAppAndThePanelLosesExit) {
  // Platform and screen are chosen before the title loads, so the menu is set up for a phone from
  // its start.
  Application::SetPlatform(RuntimePlatform::Android);
  Screen::UseHandheldDefaults();
  Settings::MainGear = true;
  LoadTitle();
  BackKey();
  EXPECT_EQ(Application::moveTaskToBackRequests(), 1);
  EXPECT_FALSE(Settings::AreVisible);

  StepSeconds(0.5f);
  Tap(PointOf(settings->gear.get()->gameObject()));
  StepSeconds(1.0f);
  ASSERT_TRUE(Shown(settings->menu));
  EXPECT_FALSE(Shown(settings->exitGame));
  // Without exit three buttons remain. At 1.5, 0.5 and -0.5 their mean is still 0.5, the same
  // centre as the four desktop rows at 2, 1, 0 and -1.
  EXPECT_FLOAT_EQ(LocalY(settings->closeSettings), 1.5f);
  EXPECT_FLOAT_EQ(LocalY(settings->how), 0.5f);
  EXPECT_FLOAT_EQ(LocalY(settings->volume), -0.5f);
}

TEST_F(SettingsTest, TheHiddenGearComesBackForATouchInTheTopLeftAndHidesFiveSecondsLater) {
  Settings::MainGear = true;
  LoadTitle();
  ExperienceAnim::AnimatedOut = true;  // the title's second step
  StepSeconds(5.5f);
  ASSERT_FALSE(settings->gearShowing());
  // gearShowing turns false first; the renderer is checked half a second later, once the gear has
  // finished leaving.
  StepSeconds(0.5f);
  EXPECT_FALSE(settings->gear.get()->enabled());

  InputDriver::Press(Vector2(200, 1000));  // top tenth, left third
  StepFrames(2);
  EXPECT_FALSE(settings->gearShowing()) << "not before the finger was lifted once";
  InputDriver::Release();
  StepFrames(1);
  InputDriver::Press(Vector2(200, 1000));
  StepFrames(2);
  EXPECT_TRUE(settings->gearShowing());
  InputDriver::Release();
  // The five seconds are bracketed: the gear still shows 4.5 seconds after the release and is gone
  // one second later.
  StepSeconds(4.5f);
  EXPECT_TRUE(settings->gearShowing());
  StepSeconds(1.0f);
  EXPECT_FALSE(settings->gearShowing());

  // A touch elsewhere does not bring it back.
  InputDriver::Tap(Vector2(1500, 1000));
  // The touch had the same height as the one that worked, so its place further right is what rules
  // it out.
  StepFrames(3);
  EXPECT_FALSE(settings->gearShowing());
}

}  // namespace
}  // namespace game::testing
