/*
 * Plays the whole generator puzzle: switching on, hints, count-down, wrong and right symbols, the
 * win and coming back to a solved panel. Most of it goes through OpenPanel, SwitchOn and Enter,
 * where a right symbol moves codeIndex on by one. Hint tests instead set codeIndex, currentSymbol
 * or myHint by hand and ask for the next hint directly. Two flags are easy to mix up: gen->running
 * means switched on, while the static Generator::IsRunning means solved and stays true when the
 * panel is switched off.
 */
#include "levels/level3/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "interface/main_menu.h"
#include "interface/text/xml_read.h"
#include "levels/level3/gauge.h"
#include "levels/level3/generator_on_off_switch.h"
#include "levels/level3/generator_wheel.h"
#include "levels/level3/progress_dots.h"
#include "tests/levels/level3/generator_fixture.h"

namespace game::testing {
namespace {

// Compares sprites by pointer and skips empty entries; each match adds one.
int LitDots(const ProgressDots& dots) {
  int lit = 0;
  for (const auto& r : dots.spriteRenderers) lit += r.get() && r.get()->sprite == dots.on;
  return lit;
}

// Brenna's device hints on even steps and Isolde's on odd ones; on the others the wait dots show
// instead. At step 1, for example, Brenna waits and Isolde gets a hint.
TEST_F(GeneratorTest, EachDeviceHintsItsOwnStepsAndWaitsOnTheOthers) {
  struct Case {
    bool brenna;
    bool hintsEven;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.brenna ? "Brenna" : "Isolde");
    TearDown();
    SetUp();
    OpenPanel(c.brenna);
    SwitchOn();
    ASSERT_FALSE(Generator::IsStartingUp);
    for (int step = 0; step < 4; ++step) {
      ASSERT_EQ(gen->codeIndex, step);
      const bool hints = (step % 2 == 0) == c.hintsEven;
      EXPECT_EQ(Shown(gen->waitDots.get()), !hints) << "step " << step;
      EXPECT_EQ(gen->ShowHint(), hints);
      // Entered on waiting steps too: the device accepts the right symbol even when it gave no
      // hint for it.
      Enter(gen->code[step]);
    }
  }
}

TEST_F(GeneratorTest, TheLastStepIsAlwaysWordsAndTheKeyholeNeverElsewhere) {
  tweak = [](GeneratorPieceSettings& s) {
    // KeyHole stands at steps 0, 2 and 4, so the same symbol is tried both before the end and as
    // the last step.
    s.code = {S::KeyHole, S::Wolf, S::KeyHole, S::Wolf, S::KeyHole};
  };
  tweakGenerator = [](Generator& g) {
    // Without start hints the choice falls to the random list, which the seeds then vary.
    g.startHints = {};
    g.randomHints = {H::Association, H::ButtonNumber, H::SymbolMath};
  };
  OpenPanel();
  SwitchOn();
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    for (int step : {0, 2}) {
      gen->codeIndex = step;
      gen->currentSymbol = S::KeyHole;
      // Clears the previous type, so the rule against repeats cannot be what keeps the association
      // away.
      gen->myHint = H::Nothing;
      gen->SelectNextHint();
      EXPECT_NE(gen->myHint, H::Association) << "step " << step;
    }
    gen->codeIndex = 4;
    gen->SelectNextHint();
    EXPECT_EQ(gen->myHint, H::Association);
  }
  // The association's words are the symbol's own line of the text table.
  gen->codeIndex = 4;
  gen->myHint = H::Nothing;
  // SelectNextHint only picks a type; GiveNextHint also puts it on the screen, which the text
  // check needs.
  gen->GiveNextHint();
  ASSERT_TRUE(Shown(gen->association.get()));
  EXPECT_EQ(gen->association->text(), XmlRead::GetText("Generator_Hint_KeyHole"));
}

TEST_F(GeneratorTest, AHintTypeIsNeverShownTwiceInARowOnOneDevice) {
  tweakGenerator = [](Generator& g) { g.startHints = {}; };
  OpenPanel();
  SwitchOn();
  for (int seed = 0; seed < 30; ++seed) {
    engine::Random::InitState(seed);
    gen->currentSymbol = S::Wolf;
    gen->codeIndex = 2;
    // myHint is not reset between seeds, so each choice becomes the previous type for the next
    // one.
    const H prev = gen->myHint;
    gen->SelectNextHint();
    EXPECT_NE(gen->myHint, prev);
  }
}

// When neither list offers a type allowed for the step, the generator falls back to one that fits
// and logs a single line. A type does not fit if it was shown last, or if it is the association
// for a KeyHole before the last step.
TEST_F(GeneratorTest, HintListsThatBreakTheRulesEndInTheFirstFittingTypeWithOneLine) {
  struct Case {
    std::vector<H> start, random;
    H prev, expected;
  };
  const std::vector<Case> cases{
      // A KeyHole step whose only type is the association: the plain symbol.
      {{H::Association}, {H::Association}, H::Nothing, H::JustSymbol},
      // No random pool beyond the start list: the first start entry that fits.
      {{}, {}, H::Nothing, H::JustSymbol},
      {{H::Association}, {H::NumberDir, H::Association}, H::Nothing, H::NumberDir},
      // One type, shown last time too: the next one that fits.
      {{}, {H::ButtonNumber}, H::ButtonNumber, H::JustSymbol},
  };
  OpenPanel();
  SwitchOn();
  for (const Case& c : cases) {
    gen->startHints = c.start;
    gen->randomHints = c.random;
    // Four steps keep indexes 0 and 1 away from the last one, where the association would be
    // forced.
    gen->code = {S::Wolf, S::KeyHole, S::Wolf, S::Wolf};
    // startHints is read by step index. A case with a start entry must therefore stand at step 0,
    // and the one below gets the KeyHole there; the others use the KeyHole at step 1.
    gen->codeIndex = c.start.empty() ? 1 : 0;
    if (!c.start.empty()) gen->code[0] = S::KeyHole;
    gen->currentSymbol = S::KeyHole;
    gen->myHint = c.prev;
    const std::size_t before = LogCount("no hint type fits");
    gen->SelectNextHint();
    EXPECT_EQ(gen->myHint, c.expected);
    EXPECT_EQ(LogCount("no hint type fits"), before + 1);
  }
}

// With a timing of 4, 0.1 s has passed after SwitchOn. The first step brings that to 0.85, with
// 3.15 left and no tick; the next to 1.05, with 2.95 left and one tick. Two more seconds bring the
// second and third ticks, and the last one passes the end.
TEST_F(GeneratorTest, TheCountDownTicksThreeTimesAndTheStepRunsOutAfterItsTime) {
  for (float timing : {4.0f, 7.5f}) {
    SCOPED_TRACE(timing);
    TearDown();
    SetUp();
    tweak = [timing](GeneratorPieceSettings& s) { s.timing = timing; };
    OpenPanel();
    SwitchOn();
    // Drops the sounds of switching on, so the counts below cover this step alone.
    engine::Aurix::ClearCalls();
    // The step's count-down began 0.1 s before the clear.
    StepSeconds(timing - 3.25f);
    EXPECT_EQ(Count("gen_countdown"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Count("gen_countdown"), 1) << "three seconds left";
    StepSeconds(1);
    EXPECT_EQ(Count("gen_countdown"), 2);
    StepSeconds(1);
    EXPECT_EQ(Count("gen_countdown"), 3);
    EXPECT_TRUE(gen->running);
    EXPECT_LT(gen->baseLight->color.a, 0.5f) << "the lights dim";
    StepSeconds(1);
    EXPECT_FALSE(gen->running) << "time is up";
    EXPECT_EQ(Count("gen_stop_spin"), 1);
    EXPECT_EQ(Count("lightbulb_off"), 1);
    EXPECT_FLOAT_EQ(gen->baseLight->color.a, 0);
  }
}

TEST_F(GeneratorTest, AWrongSymbolBlinksAndSwitchesOffAndTheCodeStartsOver) {
  OpenPanel();
  SwitchOn();
  Enter(gen->code[0]);
  ASSERT_EQ(gen->codeIndex, 1);
  engine::Aurix::ClearCalls();
  Enter(gen->code[0] == S::Moth ? S::Wolf : S::Moth);
  EXPECT_TRUE(gen->lost);
  EXPECT_FALSE(gen->running);
  EXPECT_EQ(Count("gen_wrong_reset"), 1);
  EXPECT_EQ(ShownSprite(gen->bigSymbol.get()), "ScreenWrong");
  // The ON/OFF button and the symbols are ignored while it blinks.
  Click(B::ONOFF);
  EXPECT_FALSE(gen->running);
  // The blinking lasts about a second; only after it does the generator go dark and put its lever
  // back.
  StepSeconds(1.05f);
  EXPECT_FALSE(gen->lost);
  EXPECT_FALSE(gen->running);
  EXPECT_EQ(Count("lightbulb_off"), 1);
  EXPECT_FALSE(piece.generator->onOff->switchedOn);
  // Switching on works again once lost is cleared, and the code restarts at step 0 instead of at
  // the step that failed.
  SwitchOn();
  EXPECT_EQ(gen->codeIndex, 0);
  Enter(gen->code[0]);
  EXPECT_EQ(gen->codeIndex, 1);
}

TEST_F(GeneratorTest, ASymbolWhileOffOnlySoundsAndSquashes) {
  OpenPanel();
  Click(B::A);
  // Comparing the whole list also proves that nothing else sounded.
  EXPECT_EQ(Events(), (std::vector<std::string>{"intr_press_bre@Generator"}));
  StepSeconds(0.05f);
  // 1.2 is the button's resting scale: it dips below that while squashed and is back within 0.45
  // s.
  EXPECT_LT(piece.buttons[0]->transform()->localScale().x, 1.2f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(piece.buttons[0]->transform()->localScale().x, 1.2f);
  EXPECT_EQ(gen->codeIndex, 0);
  EXPECT_FALSE(gen->running);
}

TEST_F(GeneratorTest, TheLastSymbolKeepsItOnLightsTheShopAndSaves) {
  MainMenu::Load = true;
  OpenPanel(false);
  SwitchOn();
  // Loops over a copy, so the loop does not depend on the generator's own list while Enter runs
  // its code.
  for (S s : std::vector<S>(gen->code)) Enter(s);
  EXPECT_TRUE(gen->won);
  EXPECT_TRUE(Generator::IsRunning);
  EXPECT_TRUE(gen->running);
  EXPECT_TRUE(light->activeSelf());
  EXPECT_FALSE(darkness->activeSelf());
  EXPECT_FALSE(note->activeSelf());
  EXPECT_TRUE(piece.slider->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(ShownSprite(gen->bigSymbol.get()), "ScreenWonIsolde");
  EXPECT_EQ(LitDots(*gen->dots.get()), 8);
  EXPECT_EQ(Count("gen_win"), 1);
  EXPECT_EQ(Count("gen_win_loop_start"), 2) << "the win's and the lasting state's";
  EXPECT_TRUE(gen->CanSwipe());
  // Gives the gauge lids the second they need to turn to 180 degrees.
  StepSeconds(1.1f);
  for (const auto& g : gen->gauges) {
    EXPECT_NEAR(g->lid->localEulerAngles().z, 180, 0.01f);
  }
  // After the win the buttons no longer count; off and on again starts over.
  Enter(S::Wolf);
  EXPECT_FALSE(gen->lost);
  // Switching off clears running but not the static IsRunning, so the puzzle stays solved while
  // the code starts from step 0 again.
  Click(B::ONOFF);
  EXPECT_FALSE(gen->running);
  SwitchOn();
  EXPECT_EQ(gen->codeIndex, 0);
  EXPECT_TRUE(Generator::IsRunning);
  EXPECT_FLOAT_EQ(gen->wheel->speedGoal, gen->wheel->maxSpeed) << "a solved wheel runs full";
}

// Uses real pointer presses at screen positions, where the other tests call ButtonPress directly,
// so it also covers the path from the button objects to the generator.
TEST_F(GeneratorTest, TapsReachTheGeneratorThroughItsButtonsOnRelease) {
  OpenPanel();
  const engine::Vector2 onOff = At(piece.onOffButton->transform()->position());
  Press(onOff);
  EXPECT_FALSE(gen->running) << "only releases act";
  Release();
  EXPECT_TRUE(gen->running);
  EXPECT_TRUE(Generator::IsStartingUp);
  // The ON/OFF button is ignored while the count runs.
  Press(onOff);
  Release();
  EXPECT_TRUE(gen->running);
  StepSeconds(3.1f);
  // Asked for after the count, so both the wanted symbol and the button's place on the screen are
  // current.
  const int wanted = gen->GetButtonIndex();
  Press(At(piece.buttons[wanted]->transform()->position()));
  Release();
  EXPECT_EQ(gen->codeIndex, 1);
}

// Swiping is allowed while the generator is off and blocked while it runs unsolved; the win test
// checks that solving it allows swiping again.
TEST_F(GeneratorTest, ARunningUnsolvedGeneratorHoldsTheCamera) {
  OpenPanel();
  EXPECT_TRUE(gen->CanSwipe());
  SwitchOn();
  EXPECT_FALSE(gen->CanSwipe());
}

TEST_F(GeneratorTest, SymbolMathAndNumberDirSpeakOfTheDevicesOwnGrid) {
  OpenPanel();
  SwitchOn();
  const auto hintFor = [this](int position, H type) {
    // order2Index turns a grid position into the button standing there. Making that button's
    // symbol the first of the code lets the test choose where the wanted symbol stands, whatever
    // the shuffle did.
    const int button = gen->order2Index[position];
    gen->code[0] = gen->buttonSymbols[button];
    gen->startHints[0] = type;
    gen->codeIndex = 0;
    // Without this the second NumberDir in a row would be refused as a repeat.
    gen->myHint = H::Nothing;
    gen->GiveNextHint();
  };
  std::set<std::string> shown;
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    hintFor(0, H::SymbolMath);
    const int d = std::stoi(gen->symbolAdd->text());
    ASSERT_GE(d, -3);
    ASSERT_LE(d, -1);
    // The hint shows a symbol and an offset that leads from it to the wanted one. For position 0
    // and an offset of -2 the shown symbol stands at position 2, since 2 - 2 = 0.
    const int r = 0 - d;
    EXPECT_EQ(
        gen->symbolAdd_Symbol->sprite->name,
        "Screen" + std::string(Generator::SymbolName(gen->buttonSymbols[gen->order2Index[r]])));
    hintFor(8, H::NumberDir);
    shown.insert("corner " + gen->numberDir->text());
    hintFor(4, H::NumberDir);
    shown.insert("centre " + gen->numberDir->text());
  }
  // Numbers count from 1, so the corner at position 8 is button 9 with neighbours 5, 6 and 8, and
  // the centre is button 5 with the eight others around it. Equality proves both that no other
  // number appears and that the seeds reach every neighbour.
  EXPECT_EQ(shown, (std::set<std::string>{"corner 5", "corner 6", "corner 8", "centre 1",
                                          "centre 2", "centre 3", "centre 4", "centre 6",
                                          "centre 7", "centre 8", "centre 9"}));
}

TEST_F(GeneratorTest, TheGridMapFollowsTheShuffledButtons) {
  OpenPanel();
  SwitchOn();
  std::set<int> positions;
  for (int i = 0; i < Generator::kButtonCount; ++i) {
    positions.insert(gen->index2Order[i]);
    // The two maps must be inverses of each other; nine different positions then show that no two
    // buttons share a place.
    EXPECT_EQ(gen->order2Index[gen->index2Order[i]], i);
  }
  EXPECT_EQ(positions.size(), 9u);
  EXPECT_EQ(gen->index2Order[8], 4) << "the centre button never moves";
  // A ButtonNumber hint names where the wanted button stands now.
  const int o = gen->GetButtonOrderIndex();
  const engine::Vector3 wanted = gen->buttons[gen->GetButtonIndex()]->transform()->localPosition();
  // The order table holds grid coordinates, and 0.75 is the distance between neighbouring buttons.
  EXPECT_NEAR(wanted.x, gen->order[o].x * 0.75f, 1e-4f);
  EXPECT_NEAR(wanted.y, gen->order[o].y * 0.75f, 1e-4f);
  // The text counts from 1: position 4 reads "5".
  EXPECT_EQ(gen->justNumber->text(), std::to_string(o + 1));
}

TEST_F(GeneratorTest, AFaceThatIsNoSymbolIsSkippedWithAWarningNamingIt) {
  // The hook renames the face before the generator reads it, so the panel meets a sprite name it
  // does not know.
  tweakGenerator = [](Generator& g) {
    g.buttons[2]
        ->transform()
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<engine::SpriteRenderer>()
        ->sprite->name = "Teapot";
  };
  OpenPanel();
  EXPECT_EQ(LogCount("GenSnake shows 'Teapot'"), 1u);
  EXPECT_FALSE(gen->buttonKnown[2]);
  SwitchOn();
  gen->code[0] = S::Snake;  // carried by no button now: a press on C is wrong
  // Enter would skip a button whose face is unknown, so this one is clicked directly.
  Click(B::C);
  EXPECT_TRUE(gen->lost);
}

// One unknown value is enough to refuse the whole code, even though its other two symbols are
// valid. The switch then does nothing, and a symbol cannot lose a game that is not running.
TEST_F(GeneratorTest, ACodeOfAnUnknownSymbolIsRefusedAndTheSwitchStaysOff) {
  tweak = [](GeneratorPieceSettings& s) { s.code = {S::Wolf, static_cast<S>(12), S::Bird}; };
  OpenPanel();
  EXPECT_EQ(LogCount("code refused"), 1u);
  Click(B::ONOFF);
  StepSeconds(3.1f);
  EXPECT_FALSE(gen->running);
  Click(B::A);
  EXPECT_FALSE(gen->lost);
}

// IsStartingUp is static and outlives the object, so switching the generator off a second into its
// count must clear it; otherwise it would go on blocking the ON/OFF button.
TEST_F(GeneratorTest, LeavingMidStartUpLeavesNoBlockAndTheGeneratorOff) {
  OpenPanel();
  Click(B::ONOFF);
  StepSeconds(1);
  ASSERT_TRUE(Generator::IsStartingUp);
  gen->gameObject()->SetActive(false);
  EXPECT_FALSE(Generator::IsStartingUp);
  gen->gameObject()->SetActive(true);
  EXPECT_FALSE(gen->running);
  SwitchOn();
  EXPECT_TRUE(gen->running);
  EXPECT_EQ(gen->codeIndex, 0);
}

TEST_F(GeneratorTest, ASolvedGeneratorComesBackLitWithItsLidsOpen) {
  // Set before the panel is built, because the generator takes up its solved state as it starts.
  Generator::IsRunning = true;
  OpenPanel();
  EXPECT_FALSE(darkness->activeSelf());
  EXPECT_FALSE(note->activeSelf());
  EXPECT_TRUE(light->activeSelf());
  EXPECT_TRUE(piece.slider->GetComponent<engine::BoxCollider>()->enabled());
  // No time is stepped first: the lids must already be open and the wheel at full speed, with no
  // animation to wait for.
  for (const auto& g : gen->gauges) EXPECT_NEAR(g->lid->localEulerAngles().z, 180, 0.01f);
  EXPECT_FLOAT_EQ(gen->wheel->speed, gen->wheel->maxSpeed);
  gen->gameObject()->SetActive(false);
  // Cleared while the object is off, so the one loop start counted comes from switching it on
  // again.
  engine::Aurix::ClearCalls();
  gen->gameObject()->SetActive(true);
  EXPECT_EQ(Count("gen_win_loop_start"), 1);
}

}  // namespace
}  // namespace game::testing
