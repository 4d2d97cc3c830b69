/*
 * Tests the raven's beak: caw sequences, the opening and closing motion, and the head pose it
 * shares through static state. Caws are observed as audio events recorded by Aurix, and motion
 * through the beak's lerp, which runs from 0 closed to 1 open. Since caw counts and due times are
 * random, tests either seed the generator before calling Craw() or step past the whole possible
 * range. The last tests cover motions and sequences cut short by a disable.
 */
#include "effects/raven/raven_beak.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Aurix;
using engine::AurixOp;

std::size_t Caws() { return Aurix::CountCalls(AurixOp::PostEvent, "raven_crowing"); }

class RavenBeakTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    go = Make("Beak");
    control = Make("BeakControl", go)->transform();
    beak = go->AddComponent<Raven_Beak>();
    beak->beakControll = control;
    beak->maxBeakRot = 20;
    beak->animPose = {-8, 6};
  }

  // A seed whose first caw sequence, started by Craw(), has `caws` caws.
  static void SeedForCaws(int caws) {
    // Replays the two draws Craw() is expected to make, in the same order: the next due time, then
    // the number of caws. Once a seed fits, the generator is reset to it, because the trial draws
    // have already used up its first values. Adding or reordering draws in Craw() would break this
    // search.
    for (int seed = 1; seed < 200; ++seed) {
      engine::Random::InitState(seed);
      engine::Random::Range(9.0f, 24.0f);
      if (engine::Random::Range(1, 4) == caws) {
        engine::Random::InitState(seed);
        return;
      }
    }
    FAIL() << "no seed";
  }

  // Steps until the beak's sequence ends, recording the game time of every caw.
  std::vector<float> RunSequence(float limit = 5) {
    std::vector<float> at;
    std::size_t seen = Caws();
    // The first caw posts inside Craw(), before the loop can see the count change, so it is
    // recorded here at the current time.
    if (seen) at.push_back(engine::Time::time());
    for (float t = 0; t < limit && beak->crawing; t += kFrame) {
      StepFrames(1);
      if (Caws() > seen) at.push_back(engine::Time::time());
      seen = Caws();
    }
    return at;
  }

  engine::GameObject* go = nullptr;
  engine::Transform* control = nullptr;
  Raven_Beak* beak = nullptr;
};

TEST_F(RavenBeakTest, ThreeCawsComeAboutPointEightFiveSecondsApartAndTheFlagClearsAfterTheLast) {
  // Keeps a spontaneous caw from adding to the counted ones.
  Raven_Beak::canCraw = false;
  StepFrames(1);
  SeedForCaws(3);
  const float start = engine::Time::time();
  beak->Craw();
  ASSERT_TRUE(beak->crawing);
  std::vector<float> at = RunSequence();
  ASSERT_EQ(at.size(), 3u);
  EXPECT_FLOAT_EQ(at[0], start);  // the first caw posts inside Craw()
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.85f, 0.07f);
  EXPECT_FALSE(beak->crawing);
  // The flag also stays set for one caw's length after the last post.
  EXPECT_NEAR(engine::Time::time() - at[2], 0.85f, 0.07f);
  EXPECT_EQ(Aurix::LastCall(AurixOp::PostEvent, "raven_crowing")->emitterName, "Beak");
}

TEST_F(RavenBeakTest, AnOpenBeakTurnsItsControlAndLendsTheHeadItsPose) {
  beak->lerp = 1;
  StepFrames(1);
  EXPECT_NEAR(control->localEulerAngles().z, 20, 1e-3f);
  EXPECT_FLOAT_EQ(Raven_Beak::readPose.headAngle, -8);
  EXPECT_FLOAT_EQ(Raven_Beak::readPose.neckAngle, 6);
  beak->lerp = 0.5f;
  StepFrames(1);
  EXPECT_FLOAT_EQ(Raven_Beak::readPose.headAngle, -4);  // the cubic ease is 0.5 at 0.5
}

TEST_F(RavenBeakTest, WithoutCanCrawNoSpontaneousCawButATapStillCaws) {
  Raven_Beak::canCraw = false;
  // Due times are drawn between 9 and 24 seconds.
  StepSeconds(30);  // past every possible due time
  EXPECT_EQ(Caws(), 0u);
  beak->Craw();
  EXPECT_EQ(Caws(), 1u);

  Raven_Beak::canCraw = true;
  RunSequence();
  const float due = beak->crawTime();
  // A sequence lasts at most about 3 * 0.85 = 2.55 seconds, so of the minimum delay of 9 at least
  // 6 must remain.
  EXPECT_GE(due - engine::Time::realtimeSinceStartup(), 9 - 3.0f);  // drawn at the Craw()
  const std::size_t before = Caws();
  StepSeconds(due - engine::Time::realtimeSinceStartup() + 0.1f);
  EXPECT_GT(Caws(), before);
}

TEST_F(RavenBeakTest, OpeningTakesOverAClosingMotionAndStaysOpen) {
  SeedForCaws(1);
  beak->Craw();
  StepSeconds(0.3f);  // open, now closing
  ASSERT_LT(beak->lerp, 1.0f);
  ASSERT_GT(beak->lerp, 0.5f);
  beak->OpenYourBeak();
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(beak->lerp, 1);
  // Had the closing motion kept running beside the new one, the beak would have dropped again by
  // now.
  StepSeconds(2);
  EXPECT_FLOAT_EQ(beak->lerp, 1);
}

TEST_F(RavenBeakTest, OpenYourBeakOnAnInactiveBeakDoesNothing) {
  go->SetActive(false);
  beak->OpenYourBeak();
  go->SetActive(true);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(beak->lerp, 0);
}

TEST_F(RavenBeakTest, ARavenSwitchedOffMidCawCawsAgainLater) {
  SeedForCaws(3);
  beak->Craw();
  StepSeconds(0.1f);
  // The switch-off kills the routine that would have cleared crawing, so the flag has to be reset
  // separately or later caws would be refused.
  go->SetActive(false);  // ends the sequence with its flag set
  go->SetActive(true);
  EXPECT_FALSE(beak->crawing);
  const std::size_t before = Caws();
  beak->Craw();
  EXPECT_EQ(Caws(), before + 1);
}

TEST_F(RavenBeakTest, ADisableStopsTheMotionThatWasRunning) {
  beak->OpenYourBeak();
  StepFrames(2);
  const float partly = beak->lerp;
  ASSERT_GT(partly, 0);
  beak->SetEnabled(false);  // routines run on while only the component is off
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(beak->lerp, partly);
  beak->SetEnabled(true);
  StepSeconds(0.5f);
  // Enabling again does not resume the stopped motion; the beak stays partly open.
  EXPECT_FLOAT_EQ(beak->lerp, partly);
}

}  // namespace
}  // namespace game
