/*
 * Checks the blink cycle that also moves the head: opening and closing swap two sprites, blinks
 * bring quick moves in the static readPose, and after one to three blinks the lean gets a new
 * angle. The fixture wires the component on an inactive object and enables it last, so the cycle
 * starts from closed eyes with its references set. With randomness at 0 the timing is exact, which
 * lets tests step to a known point within a blink.
 */
#include "effects/raven/raven_eyes.h"

#include <gtest/gtest.h>

#include "effects/raven/raven_head_lean.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class RavenEyesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = Make("Eyes");
    go->SetActive(false);
    open = Make("Open", go)->AddComponent<engine::SpriteRenderer>();
    closed = Make("Closed", go)->AddComponent<engine::SpriteRenderer>();
    lean = Make("Head")->AddComponent<Raven_HeadLean>();
    eyes = go->AddComponent<Raven_Eyes>();
    eyes->open = open;
    eyes->closed = closed;
    eyes->lean = lean;
    // Half a second open and an eighth closed: at 32 frames a second that is 16 frames open and 4
    // closed, or 0.625 s a cycle.
    eyes->blinkTiming = {0.5f, 0.125f};
    eyes->randomness = 0;
    eyes->animSpeed = 8;
    go->SetActive(true);
  }

  engine::SpriteRenderer* open = nullptr;
  engine::SpriteRenderer* closed = nullptr;
  Raven_HeadLean* lean = nullptr;
  Raven_Eyes* eyes = nullptr;
};

TEST_F(RavenEyesTest, TheFirstFrameOpensTheEyesAndExactlyOneSpriteShows) {
  EXPECT_FALSE(open->enabled());
  EXPECT_TRUE(closed->enabled());
  StepFrames(1);
  EXPECT_TRUE(eyes->eyesOpen());
  EXPECT_TRUE(open->enabled());
  EXPECT_FALSE(closed->enabled());
}

TEST_F(RavenEyesTest, EveryBlinkJerksTheHeadAndEveryFirstToThirdBlinkTurnsIt) {
  StepFrames(1);
  int blinks = 0, turns = 0, sinceTurn = 0;
  bool wasOpen = true;
  for (int frame = 0; frame < 32 * 30; ++frame) {
    // Read before the step, because the step that turns the head also draws the next plan.
    const int planned = eyes->blinksUntilHeadTurn();
    const float leanBefore = lean->angle;
    StepFrames(1);
    if (wasOpen && !eyes->eyesOpen()) {
      ++blinks;
      ++sinceTurn;
      // A turn happens on the planned blink and draws the next plan (1 to 3).
      if (sinceTurn == planned) {
        EXPECT_EQ(eyes->headTurnBlinks(), 0);
        EXPECT_GE(eyes->blinksUntilHeadTurn(), 1);
        EXPECT_LE(eyes->blinksUntilHeadTurn(), 3);
        ++turns;
        sinceTurn = 0;
        // Two more frames give the lean time to move. The eyes stay shut for four, so no opening
        // is missed meanwhile.
        StepFrames(2);
        EXPECT_NE(lean->angle, leanBefore);
      } else {
        EXPECT_EQ(eyes->headTurnBlinks(), sinceTurn);
      }
    }
    wasOpen = eyes->eyesOpen();
  }
  EXPECT_GE(blinks, 40);
  // Plans of one to three blinks bound the turns: 45 blinks must bring at least 15 and at most 45.
  EXPECT_GE(turns, blinks / 3);
  EXPECT_LE(turns, blinks);
}

TEST_F(RavenEyesTest, NothingMovesBeforeTheFirstBlinkAndTheNeckTurnsBackByTheHead) {
  StepFrames(1);
  StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(lean->angle, 0);
  EXPECT_FLOAT_EQ(Raven_Eyes::readPose.headAngle, 0);
  for (int i = 0; i < 16; ++i) {
    StepFrames(1);
    EXPECT_FLOAT_EQ(Raven_Eyes::readPose.neckAngle, -Raven_Eyes::readPose.headAngle);
  }
}

TEST_F(RavenEyesTest, StopBlinkingWhileClosedOpensAtTheEndOfTheBlinkAndStaysOpen) {
  StepFrames(1);
  while (eyes->eyesOpen()) StepFrames(1);
  eyes->StopBlinking();
  // 0.15 s outlasts the closed time of 0.125 s. The 5 s further down would otherwise hold eight
  // more cycles.
  StepSeconds(0.15f);
  EXPECT_TRUE(eyes->eyesOpen());
  const float head = Raven_Eyes::readPose.headAngle;
  StepSeconds(5);
  EXPECT_TRUE(eyes->eyesOpen());
  EXPECT_TRUE(open->enabled());
  EXPECT_FLOAT_EQ(Raven_Eyes::readPose.headAngle, head);  // no more quick moves
}

}  // namespace
}  // namespace game
