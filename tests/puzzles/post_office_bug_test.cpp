/*
 * Taps the beetle of the post office piece and follows its run over time: the tap switches its
 * collider off, it winds up, then climbs while legs and wings cycle, and stops at the top. The
 * tests read that run from the component's fields and from the recorded sound calls, which Open
 * leaves empty. Leaving the room is played by deactivating the object, which must end the run and
 * put a busy beetle at a fixed place.
 */
#include "puzzles/post_office_bug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "scenes/pieces/post_office_bug_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector3;

// The beetle at the origin; its climb ends 4 units up.
class PostOfficeBugTest : public PuzzleRigTest {
 protected:
  void SetUp() override {
    PuzzleRigTest::SetUp();
    Open([this](SceneBuilder& b) { bug = BuildPostOfficeBugPiece(b, {}); });
  }
  void Tap() {
    Press(At({0, 0, 0}));
    Release();
  }
  Vector3 Body() const { return bug->bugAngler->position(); }
  // Euler angles can read back as 320 for -40; DeltaAngle from 0 brings them into the range -180
  // to 180.
  float LegA0() const {
    const float z = bug->legsA[0]->localEulerAngles().y;
    return Mathf::DeltaAngle(0, z);
  }
  bool ColliderOn() const { return bug->myCollider->enabled(); }
  static int Count(const std::vector<std::string>& all, const std::string& one) {
    return static_cast<int>(std::count(all.begin(), all.end(), one));
  }

  PostOfficeBug* bug = nullptr;
};

TEST_F(PostOfficeBugTest, ATapWindsThreeHalfTurnsThenClimbsToTheTopOnce) {
  EXPECT_NEAR(LegA0(), -40, 1e-3f) << "the legs rest spread before the climb";
  EXPECT_NEAR(Mathf::DeltaAngle(0, bug->legsB[0]->localEulerAngles().y), 40, 1e-3f);
  EXPECT_EQ(bug->wings[0]->localRotation(), bug->wingrots[0]);
  Tap();
  EXPECT_FALSE(ColliderOn());
  EXPECT_TRUE(bug->animating);
  StepSeconds(2.0f);
  EXPECT_FALSE(bug->woundUp);
  EXPECT_EQ(bug->animTime, 0.0f) << "the legs rest while it winds";
  Tap();  // the collider is off: nothing
  StepSeconds(0.3f);
  EXPECT_TRUE(bug->woundUp);
  // Three half turns of 180 degrees make 540, with one wind-up sound for each.
  EXPECT_NEAR(bug->windyAngle, -540, 1e-3f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"cs_bug_move_start@Body", "cs_bug_wind_up@Body",
                                                "cs_bug_wind_up@Body", "cs_bug_wind_up@Body"}));
  // 2.3 seconds have passed since the tap, so this reaches 7.7, just short of the top; the 0.4
  // after it go past.
  StepSeconds(5.4f);
  EXPECT_EQ(Count(Events(), "cs_bug_move_stop@Body"), 0) << "about 5.7 seconds up";
  StepSeconds(0.4f);
  EXPECT_EQ(Count(Events(), "cs_bug_move_stop@Body"), 1);
  EXPECT_NEAR(Vector3::Distance(Body(), {0, 4, 0}), 0, 1e-4f) << "the curves end on the line";
  EXPECT_FALSE(ColliderOn()) << "it climbs once a visit";
  EXPECT_TRUE(bug->animating);
}

TEST_F(PostOfficeBugTest, TheLegsAndWingsCycleOnlyWhileClimbing) {
  Tap();
  StepSeconds(2.5f);
  ASSERT_TRUE(bug->woundUp);
  ASSERT_GT(bug->animTime, 0.0f);
  // Each pose follows the cycle clock: legs every third of a second, wings every 2/7.
  const float t = bug->animTime;
  // PingPong at 6 a second goes up and down once in 2 / 6 = 1/3 second. The inner SmoothStep eases
  // that share, and the outer one eases it again between -40 and 40 degrees.
  const float legs = Mathf::SmoothStep(-40, 40, Mathf::SmoothStep(0, 1, Mathf::PingPong(t * 6, 1)));
  StepFrames(1);  // the poses are written in Update, before this frame's climb step
  EXPECT_NEAR(LegA0(), legs, 1e-2f);
  EXPECT_NEAR(Mathf::PingPong((t + 1.0f / 3) * 6, 1), Mathf::PingPong(t * 6, 1), 1e-4f);
  EXPECT_NEAR(Mathf::PingPong((t + 2.0f / 7) * 7, 1), Mathf::PingPong(t * 7, 1), 1e-4f);
  StepSeconds(6);
  const float done = bug->animTime;
  StepSeconds(1);
  EXPECT_EQ(bug->animTime, done) << "at the top the cycles stop";
}

TEST_F(PostOfficeBugTest, LeftWhileBusyItIsPutWhereItsRunWouldLeaveIt) {
  struct Case {
    float after;  // seconds from the tap to leaving the room
    float t;      // of the climb it is put at
    bool tappableAgain;
  };
  // One second in, the beetle is still winding, so it goes near the start and can be tapped again.
  // Four seconds in, it is climbing, so it goes near the top and its collider stays off.
  for (Case c : {Case{1.0f, PostOfficeBug::kLeftNearStart, true},
                 Case{4.0f, PostOfficeBug::kLeftNearTop, false}}) {
    SCOPED_TRACE(c.after);
    Open([this](SceneBuilder& b) { bug = BuildPostOfficeBugPiece(b, {}); });
    Tap();
    StepSeconds(c.after);
    engine::Aurix::ClearCalls();
    bug->gameObject()->SetActive(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"cs_bug_move_stop@Body"}));
    // The climb is 4 units high and eased, so the share t is smoothed before it is scaled.
    const float y = 4 * Mathf::SmoothStep(0, 1, c.t);
    EXPECT_NEAR(Body().y, y, 1e-4f);
    EXPECT_EQ(ColliderOn(), c.tappableAgain);

    bug->gameObject()->SetActive(true);
    EXPECT_FALSE(bug->animating) << "coming back clears it";
    // Together with the time before leaving, this outlasts the winding, so a run that had survived
    // would have moved the body by now.
    StepSeconds(3);
    EXPECT_NEAR(Body().y, y, 1e-4f) << "the old run is over";
    engine::Aurix::ClearCalls();
    Tap();
    EXPECT_EQ(Count(Events(), "cs_bug_move_start@Body"), c.tappableAgain ? 1 : 0);
  }
}

TEST_F(PostOfficeBugTest, LeavingAtRestChangesNothing) {
  bug->gameObject()->SetActive(false);
  bug->gameObject()->SetActive(true);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Body(), Vector3(0, 0, 0));
  EXPECT_TRUE(ColliderOn());
}

}  // namespace
}  // namespace game::testing
