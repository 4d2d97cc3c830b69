/*
 * Tests the telegraph's parts one at a time: the lettered buttons, a single mark and the spark.
 * The buttons are pressed through simulated input, while the mark's routine and the spark's flag
 * are started directly, so no full entry has to be typed first. Results are read from recorded
 * sounds, active objects, colliders and widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/level3/morse_lamp.h"
#include "tests/levels/level3/morse_fixture.h"

namespace game::testing {
namespace {

TEST_F(MorseTest, LetteredButtonsPlayTheirThreeElementsOnTheLamp) {
  struct Case {
    int button;  // C4 (S) or C6 (O)
    const char* look;
    int bulbs;
  };
  // The indices count from 0, so 3 is the button named MorseC4. S is three dots, which half light
  // the lamp without bulb sounds; O is three dashes, with the lamp fully on and one bulb sound for
  // each.
  for (const Case c : {Case{3, "LampHalf", 0}, Case{5, "LampOn", 3}}) {
    SCOPED_TRACE(c.look);
    TearDown();
    SetUp();
    OpenMachine();
    MorseButton* button = piece.buttons[c.button];
    Press(At(button->transform()->position()));
    EXPECT_EQ(Count("intr_press_bre@MorseC" + std::to_string(c.button + 1)), 1);
    Release();
    EXPECT_TRUE(button->buttonLight->activeSelf());
    EXPECT_TRUE(m->mLamp->transform()->Find(c.look)->gameObject()->activeSelf());
    for (MorseButton* other : piece.buttons) {
      EXPECT_FALSE(other->GetComponent<engine::Collider>()->enabled()) << "none while it plays";
    }
    // Three long elements is the longest a code of three can take, so the same wait also covers
    // the three dots.
    StepSeconds(3 * button->longTime + 0.1f);
    EXPECT_EQ(Count("morse_beep_start@Morse"), 3);
    EXPECT_EQ(Count("steam_bulb_turn_on@Morse"), c.bulbs);
    EXPECT_EQ(Count("morse_button_release@MorseC" + std::to_string(c.button + 1)), 1);
    EXPECT_FALSE(button->buttonLight->activeSelf());
    EXPECT_TRUE(m->mLamp->lampOff->activeSelf());
    for (MorseButton* other : piece.buttons) {
      EXPECT_TRUE(other->GetComponent<engine::Collider>()->enabled());
    }
  }
}

TEST_F(MorseTest, ADragOffALetteredButtonPlaysNothingAndGivesTheButtonsBack) {
  OpenMachine();
  MorseButton* button = piece.buttons[0];
  const engine::Vector2 at = At(button->transform()->position());
  Press(at);
  // The pointer leaves the button before the release, so the press must not count as a tap.
  Hold(3, at + engine::Vector2(16, 0));
  Release();
  StepSeconds(1);
  EXPECT_EQ(Count("morse_beep_start@Morse"), 0);
  EXPECT_TRUE(piece.buttons[2]->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(button->isActive);
}

TEST_F(MorseTest, AMarkStaysADotStretchesIntoADashOrShrinksBack) {
  OpenMachine();
  MorseIndicator* mark = m->indicators[0].get();
  // Short times in whole frames put the cases on known sides of the hold: 6 frames stay under its
  // 8, while 12 and 20 go past it.
  mark->fadeTime = 4 * kFrame;
  mark->shortTime = 8 * kFrame;
  mark->growTime = 8 * kFrame;
  const auto width = [mark] { return mark->sR->size().x; };
  struct Case {
    int frames;
    float width;
  };
  // Released before the hold ends; after the stretch; half-way through it (then back at
  // half speed).
  for (const Case c : {Case{6, 1}, Case{20, mark->growScale}, Case{12, 1}}) {
    SCOPED_TRACE(c.frames);
    mark->StartRoutine(mark->GrowAnim());
    StepFrames(c.frames);
    mark->StopGrow();
    if (c.frames == 12) {
      // Let one frame pass so that the shrinking has begun before its starting width is read.
      StepFrames(1);
      const float from = width();
      EXPECT_GT(from, 1);
      StepFrames(4);
      EXPECT_LT(width(), from);
      // After about four frames of growth, shrinking at full speed would be done within the five
      // frames since the release; at half speed it needs about eight, so the mark is still wider
      // than a dot.
      EXPECT_GT(width(), 1) << "at half the speed it grew";
    }
    StepFrames(20);
    EXPECT_NEAR(width(), c.width, 1e-4f);
    EXPECT_NEAR(mark->sR->color.a, MorseIndicator::color.a, 1e-4f);
  }
}

TEST_F(MorseTest, TheSparkStopsAfterTheNinthPointAndStartsTheAnswer) {
  OpenMachine();
  MorseSpark* spark = piece.spark;
  // A longer wire: the tenth point is never reached.
  engine::GameObject* extra = Make("Point9", room);
  // Far away from the other points, so a spark that set out for it would go beyond the limit of 5
  // checked below.
  extra->transform()->SetPosition({30, 0, 0});
  spark->path.emplace_back(extra->transform());
  // Sets the spark off without an entry; currentCall is therefore still 0 and becomes 1 when the
  // spark starts the answer.
  spark->isSparky = true;
  int frames = 0;
  float farthest = 0;
  while (spark->isSparky && frames++ < 300) {
    StepFrames(1);
    farthest = std::max(farthest, spark->transform()->position().x);
  }
  ASSERT_FALSE(spark->isSparky);
  EXPECT_LT(farthest, 5);
  EXPECT_EQ(spark->transform()->position(), spark->startPos->transform()->position());
  EXPECT_EQ(spark->current, 0);
  EXPECT_EQ(m->currentCall, 1) << "the answer plays";
}

}  // namespace
}  // namespace game::testing
