/*
 * Checks the StairBug, a wind-up bug that walks down a staircase when called and climbs back after
 * a tap at the bottom. The fixture builds the bug inactive, links its parts and then switches it
 * on, so the path is laid out from complete data. Tests drive it through ComeDown or a tap event
 * and step frames until the static NoTapWhileClimbing falls. They then compare the posted sounds,
 * in order, and the state it ended in.
 */
#include "effects/stair_bug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "framework/input/controll.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Transform;
using engine::Vector3;

// The staircase of the clock shop at unit scale: treads 1 deep, risers 1 high.
class StairBugTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* stairs = Make("Stairs");
    Transform* scaler = Make("StairScaler", stairs)->transform();
    // Halves height and depth, so each tread and each riser is 0.5 long in the path that the bug
    // builds.
    scaler->SetLocalScale({1, 0.5f, 0.5f});
    bugGo = Make("Bug", stairs);
    bugGo->SetActive(false);
    bugGo->transform()->SetLocalScale({0.2f, 0.2f, 0.4f});
    collider = bugGo->AddComponent<engine::BoxCollider>();
    angler = Make("BugAngler", bugGo)->transform();
    key = Make("Key", angler->gameObject())->transform();
    bug = bugGo->AddComponent<StairBug>();
    bug->stairs = stairs->transform();
    bug->stairScaler = scaler;
    bug->bugAngler = angler;
    bug->windy = key;
    for (int i = 0; i < 4; ++i) {
      bug->legsA.emplace_back(Make("LegA" + std::to_string(i), angler->gameObject())->transform());
      bug->legsB.emplace_back(Make("LegB" + std::to_string(i), angler->gameObject())->transform());
    }
    for (int i = 0; i < 2; ++i) {
      Transform* w = Make("Wing" + std::to_string(i), angler->gameObject())->transform();
      w->SetLocalEulerAngles({0, 0, i == 0 ? 10.0f : -10.0f});
      bug->wings[static_cast<std::size_t>(i)] = w;
    }
    bugGo->SetActive(true);
    // Drops whatever was posted during setup, so the event lists in the tests start empty.
    engine::Aurix::ClearCalls();
  }

  std::vector<std::string> Events() const { return soundtest::PostedEvents(); }
  // Steps until the walk ends (NoTapWhileClimbing falls); the seconds it took.
  float UntilStill(float limit = 20) {
    // The limit keeps a walk that never ends from hanging the test; the caller then sees about 20
    // s or a wrong end state.
    float t = 0;
    while (StairBug::NoTapWhileClimbing && t < limit) {
      StepFrames(1);
      t += kFrame;
    }
    return t;
  }
  void Tap() { Controll::onTappedCollider.Invoke(collider, true); }

  engine::GameObject* bugGo = nullptr;
  engine::BoxCollider* collider = nullptr;
  Transform* angler = nullptr;
  Transform* key = nullptr;
  StairBug* bug = nullptr;
};

TEST_F(StairBugTest, ThePathHasNineTreadsAndEightRisersAndTheBugStartsOnTop) {
  ASSERT_EQ(bug->steps.size(), 17u);
  for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(bug->steps[i].flat, i % 2 == 0) << i;
  // Nine treads of 0.5 and eight risers of 0.5 make 8.5. Treads have the even indexes, so the top
  // one is step 16.
  EXPECT_FLOAT_EQ(bug->totalLength, 9 * 0.5f + 8 * 0.5f);
  EXPECT_EQ(bug->steps[16].pointB, Vector3(0, 9.5f * 0.5f, 9.5f * 0.5f));
  // Half the bug's height of 0.2 upwards and half its depth of 0.4 backwards.
  EXPECT_EQ(StairBug::bugOffset, Vector3(0, 0.1f, -0.2f));
  EXPECT_TRUE(bug->onTop);
  EXPECT_EQ(bug->currentStep, 16);
}

TEST_F(StairBugTest, AWalkDownHitsEveryTreadOnceAndLastsAboutSixAndTwoThirdSeconds) {
  bug->ComeDown();
  EXPECT_TRUE(StairBug::NoTapWhileClimbing);
  const float took = UntilStill();
  // The walk covers 0.15 of the path a second, so the whole takes 1 / 0.15 = 6.67 s, give or take
  // two frames.
  EXPECT_NEAR(took, 1 / 0.15f, 2 * kFrame);
  std::vector<std::string> expected{"cs_bug_move_start@BugAngler"};
  // Nine treads give eight impacts, because the bug already stands on the top one when it sets
  // off.
  for (int i = 0; i < 8; ++i) expected.push_back("cs_bug_move_impact@BugAngler");
  expected.push_back("cs_bug_move_stop@BugAngler");
  EXPECT_EQ(Events(), expected);
  EXPECT_FALSE(bug->onTop);
  EXPECT_EQ(bug->currentStep, 0);
}

TEST_F(StairBugTest, TapsCountOnlyAtTheBottomWhereThreeKeyTurnsTurnTheBugAndItClimbsBack) {
  Tap();  // on top: nothing
  StepFrames(2);
  EXPECT_TRUE(Events().empty());
  bug->ComeDown();
  StepSeconds(1);
  Tap();  // walking: nothing
  UntilStill();
  // Forgets the sounds of the walk down, so the list below begins with the winding.
  engine::Aurix::ClearCalls();
  const engine::Quaternion legs = bug->legsA[0]->localRotation();
  Tap();
  EXPECT_TRUE(StairBug::NoTapWhileClimbing);
  Tap();  // winding: nothing more
  // Three key turns of 0.5 s and three pauses of 0.2 s take 2.1 s. Stopping at 2.0 s catches the
  // bug just before it moves, with all three wind-up sounds posted and none from the second tap.
  StepSeconds(3 * 0.5f + 3 * 0.2f - 0.1f);
  EXPECT_EQ(bug->legsA[0]->localRotation(), legs);  // still while it winds
  EXPECT_EQ(soundtest::PostedEvents().size(), 3u);
  // The remaining 0.1 s of winding, 0.625 s for turning round and 0.1 s to spare.
  StepSeconds(0.1f + 0.625f + 0.1f);
  EXPECT_FLOAT_EQ(bug->turnAngle, 180);
  UntilStill();
  std::vector<std::string> expected(3, "cs_bug_wind_up@BugAngler");
  // Two starts come in a row, with no stop between them, before the first impact of the climb.
  expected.push_back("cs_bug_move_start@BugAngler");
  expected.push_back("cs_bug_move_start@BugAngler");
  for (int i = 0; i < 8; ++i) expected.push_back("cs_bug_move_impact@BugAngler");
  expected.push_back("cs_bug_move_stop@BugAngler");
  EXPECT_EQ(Events(), expected);
  EXPECT_TRUE(bug->onTop);
  // The next call down faces the bug down the stairs again.
  bug->ComeDown();
  EXPECT_FLOAT_EQ(bug->turnAngle, 0);
}

TEST_F(StairBugTest, ReEnteringAfterTheWalkDownPlacesTheBugAtTheBottomReadyForATap) {
  bug->ComeDown();
  UntilStill();
  const Vector3 bottom = bugGo->transform()->localPosition();
  // Switching the object off and on stands for leaving the place and coming back. The bug must
  // remember that it came down and not return to the top.
  bugGo->SetActive(false);
  bugGo->SetActive(true);
  EXPECT_EQ(bugGo->transform()->localPosition(), bottom);
  EXPECT_FLOAT_EQ(bug->turnAngle, 0);
  EXPECT_FALSE(bug->animating);
  // The tap has to be answered again after the object was off, so the listener must be back in
  // place too.
  Tap();
  EXPECT_TRUE(bug->animating);
}

TEST_F(StairBugTest, ThePitchIsLevelOnATreadAndUprightOnARiserAndTiltedAtEveryEdge) {
  struct Case {
    int step;
    float fraction;  // along the step
    float pitch;     // degrees about x
  };
  const float eased = 0.5f;  // the ease is 0.5 half way
  for (const Case c : {Case{2, eased, 0}, Case{3, eased, -90}, Case{2, 0, -45}, Case{3, 0, -45}}) {
    const StairBug::Step& s = bug->steps[static_cast<std::size_t>(c.step)];
    // SetLerp takes a fraction of the whole path. The middle of step 3 lies at 3 * 0.5 + 0.25 =
    // 1.75, and 1.75 / 8.5 is about 0.206. At an edge the pitch is midway between level and
    // upright, hence -45.
    bug->SetLerp((s.startLength + c.fraction * s.length) / bug->totalLength, true);
    const Vector3 e = angler->localEulerAngles();
    // Euler angles may be reported as 270 instead of -90, and DeltaAngle treats the two as equal.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.x, c.pitch), 0, 0.1f) << c.step << " " << c.fraction;
  }
}

}  // namespace
}  // namespace game
