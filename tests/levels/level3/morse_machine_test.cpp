/*
 * Plays the telegraph through simulated presses, from single key strokes to a full entry and the
 * answer that follows it. Ten elements are judged together: a wrong entry makes the marks fall
 * while input is blocked, and a right one opens the lid and sends the spark, whose arrival starts
 * the answer. Further tests stop and restart that answer, reopen an already glowing machine, and
 * leave the room in the middle of a sequence. Many checks depend on frame counts and on the
 * fixture's hold time of eight frames, so changing a wait can move a check into another phase.
 */
#include "levels/level3/morse_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"
#include "interface/main_menu.h"
#include "tests/levels/level3/morse_fixture.h"

namespace game::testing {
namespace {

// True stands for a dash. The written-out size of ten makes a combination of another length fail
// to compile, which matters because the tests below index up to 9.
constexpr std::array<bool, 10> kRight = MorseMachine::kCombination;

TEST_F(MorseTest, APressHeldForTheHoldTimeOrLongerIsADash) {
  OpenMachine();
  bool sawExact = false;
  // Sweeps the press length across the eight-frame hold time. From 4 to 12 makes nine presses, one
  // short of a full entry, so nothing is judged and the count never starts over.
  for (int frames = 4; frames <= 12; ++frames) {
    const int at = m->beep;
    Key(frames);
    ASSERT_EQ(m->beep, at + 1);
    // Compared with the time the machine measured, not with the frame count, so the check does not
    // depend on how the press and release frames are counted.
    EXPECT_EQ(m->userInput[at], m->morseTime >= m->holdTime) << frames << " frames";
    // Exact equality is intended: this press alone tells "at least" from "longer than", and
    // sawExact makes sure the sweep hit it.
    if (m->morseTime == m->holdTime) {
      sawExact = true;
      EXPECT_TRUE(m->userInput[at]) << "exactly the hold time is a dash";
    }
  }
  EXPECT_TRUE(sawExact);
}

TEST_F(MorseTest, AReleaseStopsTheBeepTwiceAndTheKeyComesBackAfterItsTilt) {
  OpenMachine();
  Press(KeyAt());
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"morse_click_press@Morse", "morse_beep_start@Morse"}));
  EXPECT_FALSE(m->coll->enabled()) << "no second press during the tilt";
  engine::Aurix::ClearCalls();
  // The release may come anywhere on the screen.
  engine::InputDriver::Move({10, 10});
  Release();
  EXPECT_EQ(Events(), (std::vector<std::string>{"morse_beep_stop@Morse", "morse_beep_stop@Morse",
                                                "morse_click_release@Morse"}));
  // Longer than the eighth of a second the key needs to tilt back.
  StepSeconds(0.2f);
  EXPECT_TRUE(m->coll->enabled());
  EXPECT_EQ(m->beep, 1);
}

TEST_F(MorseTest, TenElementsWrongOnlyInTheLastMakeAllMarksFallAndTheEntryStartOver) {
  OpenMachine();
  std::array<bool, 10> entry = kRight;
  entry[9] = !entry[9];
  // Nine elements go through Key; the last press is written out because Key would wait 0.3 s after
  // the release, past the moment checked next. That press lasts as long as Key(2), a dot, so the
  // entry is wrong only because the combination ends in a dash.
  for (int i = 0; i < 9; ++i) Key(entry[i] ? 16 : 2);
  Press(KeyAt());
  Hold(1, KeyAt());
  Release();
  StepSeconds(0.15f);
  ASSERT_TRUE(CutScene::IsPlaying) << "the first mark falls at once";
  EXPECT_EQ(m->beep, 0);
  EXPECT_FALSE(m->solved);
  // The first fall starts about 0.125 s after the release and so ends at about fall + 0.125. The
  // next two checks come at 0.15 + fall - 0.1 = fall + 0.05, with the first mark still falling,
  // and at fall + 0.2, when it is done but later ones are not.
  const float fall = m->indicators[0]->fadeTime / MorseIndicator::kFadeRate;
  // The falls start once the key has tilted back, an eighth of a second after the release.
  StepSeconds(fall - 0.1f);
  EXPECT_TRUE(CutScene::IsPlaying);
  StepSeconds(0.15f);
  EXPECT_TRUE(CutScene::IsPlaying) << "the later marks still falling hold input";
  StepSeconds(1);
  EXPECT_FALSE(CutScene::IsPlaying) << "the last fall to end clears the block";
  for (const auto& i : m->indicators) EXPECT_NEAR(i->sR->color.a, 0, 1e-4f);
  EXPECT_FALSE(piece.spark->isSparky);
  // The next try starts from its first element.
  Enter(kRight);
  EXPECT_TRUE(m->solved);
}

TEST_F(MorseTest, TheRightEntryOpensTheLidSendsTheSparkAndTheAnswerIsLamp) {
  OpenMachine();
  Enter(kRight);
  EXPECT_TRUE(m->solved);
  EXPECT_TRUE(piece.spark->isSparky);
  EXPECT_FALSE(m->coll->enabled());
  EXPECT_FALSE(MorseMachine::ButtonGlows) << "the light button makes it last";
  // The spark may already set off during the wait that ends the last Key, so its start is counted
  // before the calls are cleared and added to the later count.
  int sparkStarts = Count("cs_bug_move_start@MorseSpark");
  engine::Aurix::ClearCalls();
  StepSeconds(1.8f);
  // Euler angles are read back between 0 and 360, so -130 appears as 360 - 130 = 230.
  EXPECT_NEAR(m->morseLid->transform()->localEulerAngles().z, 230, 1) << "-130, open";
  // The frame limit turns a spark that never arrives into a failed assertion instead of an endless
  // loop.
  int frames = 0;
  while (piece.spark->isSparky && frames++ < 200) StepFrames(1);
  ASSERT_FALSE(piece.spark->isSparky);
  EXPECT_EQ(sparkStarts + Count("cs_bug_move_start@MorseSpark"), 1);
  EXPECT_EQ(Count("cs_bug_move_stop@MorseSpark"), 1);
  EXPECT_TRUE(MorseMachine::NoTapWhileMorsing);
  EXPECT_TRUE(m->SwitchOn->activeSelf());
  StepSeconds(12);
  // L A M P: twelve tones, six of them dashes with the bulb's sounds.
  EXPECT_EQ(Count("morse_beep_start@Morse"), 12);
  // In Morse, L is .-.., A is .-, M is -- and P is .--., so the dashes are 1 + 1 + 2 + 2.
  EXPECT_EQ(Count("steam_bulb_turn_on@Morse"), 6);
  EXPECT_EQ(Count("steam_bulb_touch@Morse"), 6);
  EXPECT_FALSE(MorseMachine::NoTapWhileMorsing);
  EXPECT_TRUE(m->coll->enabled());
  // An even call number means that no answer is playing; it is odd while one plays.
  EXPECT_EQ(m->currentCall % 2, 0);
}

// Requests alternate between starting and stopping, and a refused start still takes its turn. Here
// the first plays, the second stops it, the third is refused but leaves the key off, the fourth
// gives the key back, and the fifth plays again.
TEST_F(MorseTest, RequestsWithinASecondStopTheAnswerThenPlayNothing) {
  OpenMachine();
  Request();
  StepSeconds(0.5f);
  ASSERT_TRUE(MorseMachine::NoTapWhileMorsing);
  // The second stops the first.
  Request();
  EXPECT_FALSE(MorseMachine::NoTapWhileMorsing);
  EXPECT_TRUE(m->coll->enabled());
  // The third, still within the second after the start, plays nothing; the key waits.
  Request();
  engine::Aurix::ClearCalls();
  StepSeconds(3);
  // Only the stopped answer's first element, which always sounds.
  EXPECT_LE(Count("morse_beep_start@Morse"), 1);
  EXPECT_FALSE(MorseMachine::NoTapWhileMorsing);
  EXPECT_FALSE(m->coll->enabled()) << "until the next request";
  Request();
  EXPECT_TRUE(m->coll->enabled());
  Request();
  EXPECT_TRUE(MorseMachine::NoTapWhileMorsing) << "a second on: it plays again";
}

TEST_F(MorseTest, TheLightButtonSavesAndTogglesTheAnswer) {
  MainMenu::Load = true;
  OpenMachine();
  const engine::Vector2 light = At(m->lightCol->transform()->position());
  Press(light);
  // The light goes out while the button is held and comes back on release, which is also when
  // ButtonGlows is set.
  EXPECT_FALSE(m->lightObj->enabled());
  Release();
  EXPECT_TRUE(MorseMachine::ButtonGlows);
  EXPECT_TRUE(m->lightObj->enabled());
  EXPECT_EQ(Count("intr_release_bre@Morse"), 1);
  StepSeconds(2);
  ASSERT_TRUE(MorseMachine::NoTapWhileMorsing);
  engine::Aurix::ClearCalls();
  Press(light);
  Release();
  EXPECT_FALSE(MorseMachine::NoTapWhileMorsing) << "a release while it plays stops it";
  EXPECT_TRUE(m->coll->enabled());
  StepSeconds(3);
  EXPECT_LE(Count("morse_beep_start@Morse"), 1) << "at most the sounding step finishes";
  // While glowing the key still sounds but the marks and the entry stay.
  const int beep = m->beep;
  Key(2);
  EXPECT_EQ(m->beep, beep + 1);
  EXPECT_NEAR(m->indicators[0]->sR->color.a, 0, 1e-4f);
}

TEST_F(MorseTest, ASavedGlowingMachineComesBackOpenShowingItsCombination) {
  // Set before the machine is built, because it is static and stands in for the state a save would
  // have restored.
  MorseMachine::ButtonGlows = true;
  OpenMachine();
  EXPECT_TRUE(m->SwitchOn->activeSelf());
  EXPECT_TRUE(m->lightObj->enabled());
  for (int i = 0; i < 10; ++i) {
    EXPECT_FLOAT_EQ(m->indicators[i]->sR->color.a, 1);
    EXPECT_FLOAT_EQ(m->indicators[i]->sR->size().x, kRight[i] ? m->indicators[i]->growScale : 1);
  }
  StepSeconds(1);
  const float half = m->morseLid->transform()->localEulerAngles().z;
  EXPECT_GT(half, 230);
  // The upper bound rules out a lid that has hardly moved, which would read just under 360; one
  // still at 0 fails the lower bound.
  EXPECT_LT(half, 359);
  StepSeconds(1.1f);
  EXPECT_NEAR(m->morseLid->transform()->localEulerAngles().z, 230, 0.01f) << "open in 2 s";
  EXPECT_NEAR(m->blobSR->color.a, m->blobAlpha, 1e-5f);
}

// Three sequences are cut off by switching the room off: the answer, the falling marks and a
// lettered button's code. In each case something is first asserted to be under way, so the test
// cannot pass by arriving too late.
TEST_F(MorseTest, LeavingTheRoomMidSequenceLeavesNoBlockBehind) {
  OpenMachine();
  // Mid-answer.
  Request();
  StepSeconds(2);
  ASSERT_TRUE(MorseMachine::NoTapWhileMorsing);
  room->SetActive(false);
  EXPECT_FALSE(MorseMachine::NoTapWhileMorsing);
  room->SetActive(true);
  EXPECT_TRUE(m->coll->enabled());
  EXPECT_EQ(m->currentCall % 2, 0);
  // Mid-fall after a wrong entry.
  std::array<bool, 10> wrong = kRight;
  // One wrong element is enough; the entry is still typed in full, since judging waits for the
  // tenth.
  wrong[0] = !wrong[0];
  Enter(wrong);
  ASSERT_TRUE(CutScene::IsPlaying);
  room->SetActive(false);
  // The block is checked a frame after leaving, not at once as with the answer above.
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
  room->SetActive(true);
  // Mid-code on a lettered button.
  MorseButton* d = piece.buttons[0];
  Press(At(d->transform()->position()));
  Release();
  ASSERT_FALSE(piece.buttons[3]->GetComponent<engine::Collider>()->enabled());
  room->SetActive(false);
  room->SetActive(true);
  EXPECT_TRUE(piece.buttons[3]->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(d->buttonLight->activeSelf());
}

}  // namespace
}  // namespace game::testing
