/*
 * Dials codes on the phone and follows what the entry leads to. Keys fill the slots, but the
 * verdict falls when the cup is touched: a wrong or unfinished entry buzzes, blocks input and is
 * wiped, while a right one rings, saves and lowers the ladder. Phone::IsSolved is static, so tests
 * that need a given state set it before opening the phone. The remaining tests cover leaving the
 * room halfway, scene strings that do not fit, the lowered star and hash, and the editor shortcut.
 */
#include "levels/level3/phone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/math/quaternion.h"
#include "engine/platform/application.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level3/start_animation.h"
#include "tests/levels/level3/phone_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;

// The first sister dials 7 # 2 ~; her second key carries the plus.
TEST_F(PhoneTest, AFullWrongEntryWobblesTheCupAndTheCupWipesIt) {
  OpenPhone();
  DialAll("7#2+");
  EXPECT_EQ(Shown(), "7#2+");
  EXPECT_EQ(piece.texts->sequence, "7#2+");
  EXPECT_EQ(Count("phone_spill_letters@Phone"), 4);
  EXPECT_EQ(Count("press_phone@PhoneKey1"), 1);
  EXPECT_EQ(LightsOn(), 0) << "a full entry puts the key lights out";
  EXPECT_FALSE(p->correctBut);
  // The cup keeps wobbling until it is touched.
  float widest = 0;
  // The cup swings to and fro, so a single frame could catch it near upright; the largest angle
  // over 60 frames is compared instead.
  for (int i = 0; i < 60; ++i) {
    StepFrames(1);
    widest =
        std::max(widest, Quaternion::Angle(Quaternion::identity, p->cup->transform()->rotation()));
  }
  EXPECT_NEAR(widest, 2, 0.15f) << "two degrees, sampled at whole frames";
  // A full entry takes no more keys.
  engine::Aurix::ClearCalls();
  Dial('0');
  // No press sound means that the key itself refused the tap, not just that the slots stayed as
  // they were.
  EXPECT_EQ(Count("press_phone@PhoneKey9"), 0);
  EXPECT_EQ(Shown(), "7#2+");

  TouchCup();
  EXPECT_EQ(Count("gen_negative@Phone"), 1);
  EXPECT_TRUE(CutScene::IsPlaying) << "input waits for the buzz";
  // Checked in the middle of the buzz; the next wait brings the total to 0.85 s, when the wipe
  // must be over and input free again.
  StepSeconds(0.25f);
  EXPECT_LT(piece.texts->vis, 0.2f) << "the names fade while the cup buzzes";
  StepSeconds(0.6f);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(piece.texts->sequence, "");
  // The names were faded out for the wipe and must be visible again, or the next entry would not
  // show.
  EXPECT_EQ(piece.texts->vis, 1);
  EXPECT_EQ(KeysUp(), 14);
  EXPECT_EQ(LightsOn(), 14);
  EXPECT_EQ(p->buttonCount, 0);
  EXPECT_TRUE(p->correctBut);
  EXPECT_FALSE(Phone::IsSolved);
}

TEST_F(PhoneTest, TouchingTheCupOnAHalfEntryIsWrongEvenWhenRightSoFar) {
  OpenPhone();
  DialAll("7#");
  // The flag says that no wrong symbol has been dialled yet, not that the entry is complete, so
  // the cup has to check the length as well.
  EXPECT_TRUE(p->correctBut);
  TouchCup();
  EXPECT_EQ(Count("gen_negative@Phone"), 1);
  StepSeconds(1);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(KeysUp(), 14);
  // The next entry starts from its first slot.
  DialAll("7#2~");
  TouchCup();
  EXPECT_TRUE(Phone::IsSolved);
}

TEST_F(PhoneTest, EachSisterDialsHerOwnCodeOnHerOwnKeys) {
  struct Case {
    bool brenna;
    std::string right, brennasOnIsolde;
  };
  // The third field is the first sister's code, tried on the second sister's phone; it is empty in
  // the first case, where it would be the right one.
  for (const Case& c : {Case{true, "7#2~", ""}, Case{false, "+50*", "7#2~"}}) {
    SCOPED_TRACE(c.brenna ? "Brenna" : "Isolde");
    // Solving the first case leaves this set, and the second phone would then open already solved.
    Phone::IsSolved = false;
    // Must come before OpenPhone, since the phone's code and key symbols depend on the sister.
    SisterSet::SetBrenna(c.brenna);
    OpenPhone();
    EXPECT_EQ(p->code, c.right);
    for (std::size_t i = 0; i < piece.keys.size(); ++i) {
      EXPECT_EQ(piece.keys[i]->mySymbol, Symbols()[i]);
      EXPECT_EQ(piece.keys[i]->upText->text(), std::string(1, Symbols()[i]));
    }
    if (!c.brennasOnIsolde.empty()) {
      // The other sister's code is wrong here.
      DialAll(c.brennasOnIsolde);
      TouchCup();
      // Waits out the buzz; the right code would otherwise be dialled while input is blocked and
      // the old entry still stands.
      StepSeconds(1);
      EXPECT_FALSE(Phone::IsSolved);
    }
    DialAll(c.right);
    TouchCup();
    EXPECT_TRUE(Phone::IsSolved);
  }
}

TEST_F(PhoneTest, TheRightEntryRingsSavesAndLowersTheLadderThenTheKeysRest) {
  MainMenu::Load = true;
  OpenPhone();
  // Read before anything moves, as the place where the ladder has to end.
  const engine::Vector3 down = piece.ladder->target->position();
  DialAll("7#2~");
  EXPECT_TRUE(p->correctBut);
  // Swiping is already off with the full entry standing, before the cup is touched; it comes back
  // once the ladder is down.
  EXPECT_FALSE(p->CanSwipe());
  TouchCup();
  EXPECT_TRUE(Phone::IsSolved);
  EXPECT_TRUE(SaveSystem::GetBool("03.Phone", false));
  EXPECT_EQ(Count("phone_ring@Phone"), 1);
  EXPECT_EQ(Count("ladder_down@Ladder"), 1);
  EXPECT_EQ(Count("gen_negative@Phone"), 0);
  EXPECT_TRUE(Ladder::MovingDown);
  EXPECT_FALSE(p->CanSwipe()) << "not while the ladder comes down";
  auto* bell = p->sAnim->anim.get();
  // Gives the animator a few frames to change into the ringing state before it is asked for it.
  StepFrames(3);
  EXPECT_TRUE(bell->GetCurrentAnimatorStateInfo(0).IsName("Ringing"));
  StepSeconds(1.6f);
  EXPECT_FALSE(Ladder::MovingDown);
  EXPECT_LT((piece.ladder->ladder->position() - down).magnitude(), 1e-4f);
  EXPECT_EQ(Count("_01basement_barrel_full@Ladder"), 1);
  EXPECT_TRUE(p->CanSwipe());
  EXPECT_TRUE(bell->GetCurrentAnimatorStateInfo(0).IsName("Still"));
  // From now on the keys do nothing and the cup only sounds its press.
  engine::Aurix::ClearCalls();
  Dial('0');
  TouchCup();
  // The whole event list is compared, so a sound from the dialled key or a second ring would also
  // fail.
  EXPECT_EQ(Events(), (std::vector<std::string>{"intr_press_bre@PhoneCup"}));
  EXPECT_EQ(Shown(), "7#2~");
}

TEST_F(PhoneTest, StopMovingIsSetEveryFrameOnceTheRingingStopped) {
  OpenPhone();
  StartAnimation* s = p->sAnim.get();
  s->Animate();
  StepFrames(3);
  s->DontAnimate();
  StepSeconds(2);
  EXPECT_FALSE(s->animating);
  engine::Animator* bell = s->anim.get();
  // Forces the bell back to ringing after the stop is long over. A stop sent once would have been
  // used up by then, so returning to Still in all three rounds shows that it is sent anew.
  for (int i = 0; i < 3; ++i) {
    bell->Play("Ringing", 0, 0);
    StepFrames(2);
    EXPECT_TRUE(bell->GetCurrentAnimatorStateInfo(0).IsName("Still")) << "round " << i;
  }
}

TEST_F(PhoneTest, ASolvedPhoneStartsWithItsCodeShownAndTheLadderDown) {
  // Set before the phone is built, so that it starts in its solved state.
  Phone::IsSolved = true;
  OpenPhone();
  EXPECT_EQ(Shown(), "7#2~");
  EXPECT_EQ(piece.texts->sequence, "7#2~");
  EXPECT_LT((piece.ladder->ladder->position() - piece.ladder->target->position()).magnitude(),
            1e-4f);
  EXPECT_FALSE(Ladder::MovingDown);
  EXPECT_FALSE(piece.cup->enabled()) << "the cup of a solved phone is off";
  EXPECT_TRUE(p->CanSwipe());
  engine::Aurix::ClearCalls();
  Dial('7');
  EXPECT_TRUE(Events().empty());
}

TEST_F(PhoneTest, ReenteringTheRoomWithAFullEntryRestartsTheWobble) {
  OpenPhone();
  DialAll("7#2+");
  StepSeconds(1);
  room->SetActive(false);
  StepFrames(2);
  // Leaving must put the cup upright, or it would stay tilted at whatever angle the wobble had
  // reached.
  EXPECT_TRUE(p->cup->transform()->rotation() == Quaternion::identity);
  // Taken while the room is off; exactly one more call after the return means one new wobble, not
  // two running together.
  const int before = p->cupCall;
  room->SetActive(true);
  StepFrames(3);
  EXPECT_EQ(p->cupCall, before + 1);
  EXPECT_GT(Quaternion::Angle(Quaternion::identity, p->cup->transform()->rotation()), 0.1f);
  // An empty entry does not wobble on return.
  TouchCup();
  StepSeconds(1);
  room->SetActive(false);
  room->SetActive(true);
  const int idle = p->cupCall;
  StepFrames(3);
  EXPECT_EQ(p->cupCall, idle);
}

// The wipe normally comes at the end of the buzz. Leaving three frames after the touch cuts the
// buzz short, yet the slots, keys, names and input block must end up as if it had finished.
TEST_F(PhoneTest, LeavingDuringTheWrongEntryBuzzUnblocksInputAndWipesTheEntry) {
  OpenPhone();
  DialAll("7#2+");
  TouchCup();
  StepFrames(3);
  ASSERT_TRUE(CutScene::IsPlaying);
  room->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
  room->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(KeysUp(), 14);
  EXPECT_EQ(piece.texts->vis, 1);
  // Dialling a full code again shows that the entry count was reset too, not just the visible
  // slots.
  DialAll("7#2~");
  TouchCup();
  EXPECT_TRUE(Phone::IsSolved);
}

TEST_F(PhoneTest, SceneStringsThatDoNotFitAreRefusedWithOneWarning) {
  struct Case {
    // Serves both as the trace label and as the text looked for in the log, so it must match the
    // phone's warning.
    const char* what;
    std::function<void(Phone&)> tweak;
  };
  const std::vector<Case> cases{
      {"fewer key symbols than keys", [](Phone& ph) { ph.brennaButtons = "7#2~"; }},
      {"fewer slots than the code is long",
       [](Phone& ph) {
         // Five symbols for four slots. The added 0 is on one of the keys, so the missing slot is
         // the one thing wrong here.
         ph.brennaCode = "7#2~0";
         ph.slots.resize(4);
       }},
      {"a code symbol that no key has", [](Phone& ph) { ph.brennaCode = "7#2x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenPhone(c.tweak);
    EXPECT_EQ(LogCount(c.what), 1u);
    EXPECT_FALSE(p->ready());
    // Dial looks symbols up in PhoneCodes, not in the changed phone, so it still finds the place
    // of the real key.
    Dial('7');
    TouchCup();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(CutScene::IsPlaying);
    EXPECT_FALSE(Phone::IsSolved);
    // Called directly, past the keys and the cup, to show that the phone itself refuses input
    // while it is not ready.
    p->ButtonPressed('7');
    p->CupTouched();
    EXPECT_EQ(p->buttonCount, 0);
  }
}

TEST_F(PhoneTest, TheStarAndTheHashAreDrawnLowerOnKeysAndSlots) {
  OpenPhone();
  const std::string symbols = Symbols();
  // The 7 serves as the measure, since it is drawn without a shift; the star and the hash are
  // compared with its height.
  const float keyRest = piece.keys[symbols.find('7')]->upText->transform()->localPosition().y;
  EXPECT_NEAR(piece.keys[symbols.find('*')]->upText->transform()->localPosition().y,
              keyRest - 0.43f, 1e-5f);
  EXPECT_NEAR(piece.keys[symbols.find('#')]->downText->transform()->localPosition().y,
              piece.keys[symbols.find('7')]->downText->transform()->localPosition().y - 0.08f,
              1e-5f);
  PhoneSlot* slot = p->slots[0].get();
  const float slotRest = slot->transform()->localPosition().y;
  slot->SetSymbol('*');
  EXPECT_NEAR(slot->transform()->localPosition().y, slotRest - 0.39f, 1e-5f);
  // Set straight after the star on purpose: the shift counts from the resting height, so the
  // result is -0.06 and not -0.39 - 0.06 = -0.45. The plain 5 then brings the slot back to rest.
  slot->SetSymbol('#');
  EXPECT_NEAR(slot->transform()->localPosition().y, slotRest - 0.06f, 1e-5f);
  slot->SetSymbol('5');
  EXPECT_NEAR(slot->transform()->localPosition().y, slotRest, 1e-5f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(PhoneTest, InTheEditorLeftShiftOnAKeyDialsTheWholeCodeOnce) {
  engine::Application::SetIsEditor(true);
  OpenPhone();
  engine::InputDriver::KeyDown(engine::KeyCode::LeftShift);
  // The key must already count as held when the tap arrives, so a frame passes first.
  StepFrames(1);
  // The 0 is not part of the code, so the slots show that the shortcut replaced the tapped symbol
  // instead of adding to it.
  Dial('0');
  EXPECT_TRUE(p->autoSolve);
  EXPECT_EQ(Shown(), "7#2~");
  EXPECT_TRUE(p->correctBut);
  TouchCup();
  EXPECT_TRUE(Phone::IsSolved);
}

// Nothing here sets the editor flag, so the test relies on starting with it off. The tapped 0 must
// then appear as an ordinary symbol.
TEST_F(PhoneTest, OutsideTheEditorLeftShiftChangesNothing) {
  OpenPhone();
  engine::InputDriver::KeyDown(engine::KeyCode::LeftShift);
  StepFrames(1);
  Dial('0');
  EXPECT_FALSE(p->autoSolve);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
}  // namespace game::testing
