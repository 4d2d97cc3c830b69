/*
 * Checks the raven's cycle of descending, perching, being tapped or leaving by itself, and
 * descending again, in the hub scene that BuildHubRaven makes. SetUp builds the hub switched off,
 * so a test can still change the spot lists; Start switches it on, after which the raven and its
 * collider exist. From there tests step time, wait with UntilPerched and read two flags: inFrame
 * and flying are both true while descending, only inFrame while perched, only flying just after
 * take-off, and neither while waiting in the sky. Start must run before Release and RavenAt, which
 * use the raven it brings.
 */
#include "effects/raven/raven_engine.h"

#include <gtest/gtest.h>

#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/puppet/puppet_global_control.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "scenes/level1/hub_raven.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Aurix;
using engine::AurixOp;
using engine::Vector3;

std::size_t Posted(const char* event) { return Aurix::CountCalls(AurixOp::PostEvent, event); }

class RavenEngineTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SisterSet::SetIsolde();
    hub = Make("Hub");
    hub->SetActive(false);
    SceneBuilder b;
    ravens = BuildHubRaven(b, hub);
    b.Finish();
  }

  // Wakes the hub; the raven is made on the first enabling.
  void Start() {
    hub->SetActive(true);
    ASSERT_TRUE(ravens->raven);
    collider = ravens->raven->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
  }

  // Steps until the raven perches; false if it did not within the limit.
  bool UntilPerched(float limit = 30) {
    // The state is checked before each step, so a raven that already sits costs no frame. Both
    // flags are needed, because a raven waiting in the sky is not flying either.
    for (float t = 0; t < limit; t += kFrame) {
      if (ravens->inFrame() && !ravens->flying()) return true;
      StepFrames(1);
    }
    return false;
  }

  Vector3 RavenAt() const { return ravens->raven->transform()->position(); }
  // The flag is true for a press and false for a release. The event carries the collider that was
  // hit, so invoking it directly is enough to act as a tap.
  void Release() { Controll::onTappedCollider.Invoke(collider, false); }

  engine::GameObject* hub = nullptr;
  RavenEngine* ravens = nullptr;
  engine::Collider* collider = nullptr;
};

TEST_F(RavenEngineTest, TheFirstDescentComesFromTheSkyOntoTheCoolSpotFacingTheView) {
  struct Case {
    int facing;
    Vector3 spot;
  };
  for (const Case c : {Case{0, {0, 9.5f, 48}}, Case{1, {46, 6, 5}}, Case{2, {-3, 4, -44}},
                       Case{3, {-47, 5.5f, -2}}}) {
    // GetCoolSpot reads the static facing direction at the time of the call, with one spot for
    // each value from 0 to 3. It needs no raven, so this part can run before Start.
    Hub01::FacingDir = c.facing;
    EXPECT_EQ(ravens->GetCoolSpot(), c.spot) << c.facing;
  }
  Hub01::FacingDir = 1;
  Start();
  EXPECT_EQ(RavenAt(), Vector3(0, 190, 0));
  EXPECT_FALSE(ravens->inFrame());
  EXPECT_TRUE(ravens->anim->IsFlying);
  // Enabling only places the raven in the sky; the descent is under way after the next frame.
  StepFrames(1);
  EXPECT_TRUE(ravens->inFrame());
  EXPECT_TRUE(ravens->flying());
  const float started = engine::Time::time();
  ASSERT_TRUE(UntilPerched());
  // At 70 units a second the drop of 196 takes 2.8 s. Two frames of slack cover the clock being
  // read after the first descending frame and a landing that falls between frames.
  EXPECT_NEAR(engine::Time::time() - started, 196.0f / 70.0f, 2 * kFrame);  // D = 6 + 190
  EXPECT_EQ(RavenAt(), Vector3(46, 6, 5));
  EXPECT_FALSE(ravens->anim->IsFlying);
  EXPECT_EQ(Posted("raven_landing"), 1u);
  EXPECT_EQ(Aurix::LastCall(AurixOp::PostEvent, "raven_landing")->emitterName, "Raven(Clone)");
  EXPECT_EQ(ravens->currentSpot, -1);  // the cool-spot descent leaves it
  EXPECT_EQ(ravens->puppetControll->flip, ravens->facingRight);
}

TEST_F(RavenEngineTest, OnlyReleasesOnThePerchedRavenCountAndTheLastOneMakesItCawAndLeave) {
  Start();
  ASSERT_TRUE(UntilPerched());
  // The number of releases that drives the raven off varies from 1 to 3, so the loop below adapts
  // to it. With a tolerance of 1 the loop does not run and the single release after it does the
  // work.
  const int tolerance = ravens->clickTolerance();
  ASSERT_GE(tolerance, 1);
  ASSERT_LE(tolerance, 3);
  Controll::onTappedCollider.Invoke(collider, true);  // a press counts for nothing
  Controll::onTappedCollider.Invoke(nullptr, false);  // nor a release elsewhere
  EXPECT_EQ(ravens->clickCount(), 0);
  Raven_Beak::canCraw = false;  // a tap still caws
  for (int i = 1; i < tolerance; ++i) {
    Release();
    EXPECT_EQ(ravens->clickCount(), i);
    EXPECT_FALSE(ravens->flying());
  }
  Release();
  EXPECT_EQ(Posted("raven_crowing"), 1u);
  EXPECT_EQ(Posted("raven_taking_off"), 1u);
  EXPECT_TRUE(ravens->flying());
  // Take-off clears inFrame at once, although the bird is still on its way up. That is what tells
  // leaving from descending, where both flags are true.
  EXPECT_FALSE(ravens->inFrame());
  EXPECT_TRUE(LogContains("Flying false  InFrame true"));
  // The count keeps its final value through the flight and is back at 0 by the next perch.
  Release();  // in the air: ignored
  EXPECT_EQ(ravens->clickCount(), tolerance);
  StepFrames(2);
  EXPECT_GT(RavenAt().y, 6);
  // Up into the sky, then straight down elsewhere, counting from 0 again.
  ASSERT_TRUE(UntilPerched());
  EXPECT_EQ(ravens->clickCount(), 0);
  EXPECT_EQ(Posted("raven_landing"), 2u);
}

TEST_F(RavenEngineTest, APerchedRavenLeavesOnItsOwnAndARandomDescentNeverPicksTheLastSpot) {
  Start();
  ASSERT_TRUE(UntilPerched());
  // This is still -1 after the cool-spot descent, so the first comparison below holds for any
  // index. The rule against repeats is put to the test from the second visit on.
  int last = ravens->currentSpot;
  for (int visit = 0; visit < 6; ++visit) {
    const float sit = ravens->flyAwayAfter();
    EXPECT_GE(sit, 7);
    EXPECT_LE(sit, 20);
    const std::size_t offs = Posted("raven_taking_off");
    // Steps to just before and then just past the planned departure. The margin of 0.1 s is about
    // three frames, which absorbs rounding to whole frames.
    StepSeconds(sit - 0.1f);
    EXPECT_EQ(Posted("raven_taking_off"), offs) << visit;
    StepSeconds(0.2f);
    EXPECT_EQ(Posted("raven_taking_off"), offs + 1) << visit;
    ASSERT_TRUE(UntilPerched());
    EXPECT_NE(ravens->currentSpot, last);
    EXPECT_EQ(RavenAt(), ravens->landingSpots[static_cast<std::size_t>(ravens->currentSpot)]);
    last = ravens->currentSpot;
  }
}

TEST_F(RavenEngineTest, AnotherEnablingPutsTheRavenInTheSkyOrPerchesItAtOnce) {
  Start();
  ASSERT_TRUE(UntilPerched());
  int sky = 0, perched = 0;
  // Each enabling goes one way or the other, so a single round cannot demand either. Twelve rounds
  // together must show both at least once.
  for (int i = 0; i < 12; ++i) {
    hub->SetActive(false);
    hub->SetActive(true);
    // No frame runs after the enabling, so these checks see the state that the enabling itself
    // leaves.
    if (ravens->inFrame()) {
      ++perched;
      EXPECT_FALSE(ravens->flying());
      EXPECT_EQ(RavenAt(), ravens->landingSpots[static_cast<std::size_t>(ravens->currentSpot)]);
      EXPECT_EQ(ravens->clickCount(), 0);
    } else {
      ++sky;
      EXPECT_EQ(RavenAt(), Vector3(0, 190, 0));
    }
  }
  EXPECT_GT(sky, 0);
  EXPECT_GT(perched, 0);
}

TEST_F(RavenEngineTest, OneLandingSpotIsReusedAndNoneKeepsTheRavenInTheSky) {
  // Both lists have to be changed before the first descent picks its target from them.
  ravens->landingSpots = {Vector3(30, 2, 0)};
  ravens->coolSpots.clear();  // the first descent falls back to a random spot
  Start();
  // With a single entry, ruling out the last spot would leave nothing to pick, so spot 0 comes up
  // again on each visit.
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_TRUE(UntilPerched()) << visit;
    EXPECT_EQ(RavenAt(), Vector3(30, 2, 0));
    EXPECT_EQ(ravens->currentSpot, 0);
    StepSeconds(ravens->flyAwayAfter() + 0.1f);
  }

  // The last pass of the loop has just sent the raven off, so it is on its way up when the spots
  // vanish. Having left y = 2, it stops at 2 + 192 = 194, not at the 190 where it first appears,
  // and waits there.
  ravens->landingSpots.clear();
  StepSeconds(30);
  EXPECT_FALSE(ravens->inFrame());
  EXPECT_FALSE(ravens->flying());
  EXPECT_NEAR(RavenAt().y, 2 + (2 + 190), 1e-3f);  // D above the spot it left
}

// The scale grows with the level distance from the centre, ignoring height: 190 straight up still
// gives 0.6. At (35, 3, 0) the share is (35 - 20) / (50 - 20) = 0.5, so the scale is 0.6 + 0.5 *
// 0.4 = 0.8. Below 20 it stays at 0.6 and beyond 50 at 1.
TEST_F(RavenEngineTest, TheRavenShrinksTowardsTheCentre) {
  Start();
  struct Case {
    Vector3 at;
    float scale;
  };
  // scaleMin 20, scaleMax 50, scaleFactor 0.6 in the hub.
  for (const Case c : {Case{{0, 190, 0}, 0.6f}, Case{{12, 0, 16}, 0.6f}, Case{{35, 3, 0}, 0.8f},
                       Case{{0, 0, -80}, 1}}) {
    ravens->raven->transform()->SetPosition(c.at);
    // Called directly, because a whole frame could also move the raven away from the position just
    // set.
    ravens->LateUpdate();
    EXPECT_NEAR(ravens->raven->transform()->localScale().x, c.scale, 1e-4f);
  }
}

TEST_F(RavenEngineTest, LandingSpotsAreCollectedFromTheActiveMarkersInOrder) {
  EXPECT_EQ(ravens->landingSpots.size(), 8u);
  EXPECT_EQ(ravens->coolSpots.size(), 4u);
  EXPECT_EQ(ravens->landingSpots[1], Vector3(46, 6, 5));
  ravens->landingSpotGroup->GetChild(0)->gameObject()->SetActive(false);
  // Collecting starts both lists afresh instead of adding to them. The first marker counts in
  // both, so without it (46, 6, 5) moves up to index 0 of coolSpots.
  ravens->CollectLandingSpots();
  EXPECT_EQ(ravens->landingSpots.size(), 7u);
  EXPECT_EQ(ravens->coolSpots.size(), 3u);
  EXPECT_EQ(ravens->coolSpots[0], Vector3(46, 6, 5));
}

}  // namespace
}  // namespace game
