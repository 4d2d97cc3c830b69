/*
 * Follows the moth from its wait at the path's start, through the flight that blocks input, to its
 * endless hops on the bulb. The full runs watch its state, the event log, the find counter and the
 * push on the bulb's body; the last tests set fields by hand and call single steps. The static
 * NoTapWhileFlying ties the flight to the input system, and it has to be false again however the
 * flight ends: by landing, by the moth being deactivated or by a change of scene.
 */
#include "levels/level1/moth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "framework/input/controll.h"
#include "framework/input/ui_manager.h"
#include "tests/levels/level1/lamp_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Matches the whole "event@object" string, so the same event posted by another object is not
// counted.
int CountOf(const std::vector<std::string>& events, const std::string& e) {
  int n = 0;
  for (const std::string& x : events) n += x == e ? 1 : 0;
  return n;
}

TEST_F(LampTest, TheFlightBlocksInputUntilTheFrameOfTheLandingAndCountsOneFind) {
  OpenLamp();
  lamp.moth->ComeIn();
  // The exact list holds because ComeIn is called directly: no tap adds the switch's or the bulb's
  // events.
  EXPECT_EQ(Events(), std::vector<std::string>{"steam_moth_fly_start@Moth"});
  EXPECT_TRUE(Moth::NoTapWhileFlying);
  EXPECT_TRUE(Controll::IsBlocked());
  EXPECT_TRUE(UIManager::UI_Blocked());

  float lastLerp = 0;
  int frames = 0;
  // The frame limit turns a flight that never ends into a failed check instead of a hang.
  while (lamp.moth->state == MothState::Flight && frames < 400) {
    EXPECT_TRUE(Moth::NoTapWhileFlying) << "still flying at " << lamp.moth->flightLerp;
    EXPECT_GE(lamp.moth->flightLerp, lastLerp);
    lastLerp = lamp.moth->flightLerp;
    StepFrames(1);
    ++frames;
  }
  // 0.25 of the path a second.
  EXPECT_NEAR(frames * kFrame, 4.0f, 2 * kFrame);
  // Read in the very frame in which the loop saw the state change, with no further step, so a
  // block lifted one frame late would show here.
  EXPECT_FALSE(Moth::NoTapWhileFlying) << "free in the landing frame";
  EXPECT_FALSE(Controll::IsBlocked());
  EXPECT_EQ(lamp.moth->flightLerp, 1.0f);
  EXPECT_EQ(finds->allText, 1);
  EXPECT_EQ(lamp.moth->state, MothState::Crazy) << "the first hop starts at once";
  EXPECT_EQ(CountOf(Events(), "steam_moth_fly_land@Moth"), 0) << "the path's landing is silent";
  EXPECT_NE(Body()->velocity().x, 0.0f) << "but it knocks the bulb";

  engine::Aurix::ClearCalls();
  StepSeconds(8);
  const std::vector<std::string> later = Events();
  const int lands = CountOf(later, "steam_moth_fly_land@Moth");
  EXPECT_GE(lands, 3) << "hops go on";
  // Equal counts mean that no hop leaves a stop without its landing or the reverse.
  EXPECT_EQ(CountOf(later, "steam_moth_fly_stop@Moth"), lands);
  EXPECT_EQ(finds->allText, 1) << "hops do not count";
}

TEST_F(LampTest, AHopEndsOnTheNewSpotWithStopThenLand) {
  OpenLamp();
  // The lamp was opened dark, so the moth is put on the bulb by hand; with chill off, the next
  // frame starts a hop.
  LightBulbSwitch::SwitchedOn = true;
  lamp.moth->state = MothState::OnBulb;
  lamp.moth->chill = false;
  StepFrames(1);
  ASSERT_EQ(lamp.moth->state, MothState::Crazy);
  EXPECT_NEAR(lamp.moth->flight, 1.0f, 1e-6f) << "the wings open for the hop";
  EXPECT_GT(lamp.moth->exitement, 1.0f);
  engine::Aurix::ClearCalls();
  // The hop's end, seen before the next one may start in the same frame.
  std::vector<std::string> ev;
  int frames = 0;
  while (CountOf(ev, "steam_moth_fly_land@Moth") == 0 && frames < 40) {
    StepFrames(1);
    ++frames;
    // The log is not cleared between frames, so it holds everything since the hop began and the
    // loop ends at the first landing.
    ev = Events();
  }
  // 0.275 to 0.475 seconds.
  EXPECT_GE(frames * kFrame, 0.275f);
  // One frame of slack, because a landing is only noticed at the end of a frame.
  EXPECT_LE(frames * kFrame, 0.475f + kFrame);
  const auto stop = std::find(ev.begin(), ev.end(), "steam_moth_fly_stop@Moth");
  ASSERT_NE(stop, ev.end());
  // Guards the read of the next entry when the stop event is the last in the log.
  ASSERT_NE(stop + 1, ev.end());
  EXPECT_EQ(*(stop + 1), "steam_moth_fly_land@Moth");
  EXPECT_NE(Body()->velocity().x, 0.0f) << "the landing knocks the bulb";
  EXPECT_LE(lamp.moth->bulbPoint.magnitude(), lamp.moth->bulbRadius + 1e-5f);
}

TEST_F(LampTest, LeavingMidFlightLandsTheMothAtOnceWithoutKnockOrCount) {
  OpenLamp();
  lamp.moth->ComeIn();
  StepSeconds(1);
  ASSERT_TRUE(Moth::NoTapWhileFlying);
  // One second into a four second flight. The checks that follow run before any frame, so the
  // clean-up has to happen within the deactivation itself.
  lamp.moth->gameObject()->SetActive(false);
  EXPECT_FALSE(Moth::NoTapWhileFlying);
  EXPECT_FALSE(Controll::IsBlocked());
  EXPECT_EQ(lamp.moth->state, MothState::OnBulb);
  EXPECT_EQ(lamp.moth->flightLerp, 1.0f);
  EXPECT_EQ(finds->allText, 0);
  // These frames give a pending push the time to show up in the body's velocity.
  StepFrames(2);
  EXPECT_EQ(Body()->velocity().x, 0.0f) << "no knock";

  lamp.moth->gameObject()->SetActive(true);
  // Activation alone only puts it on the bulb; the next hop waits for the following frame.
  EXPECT_EQ(lamp.moth->state, MothState::OnBulb);
  EXPECT_EQ(lamp.moth->flight, 0.0f) << "back on the bulb with the wings at rest";
  StepFrames(1);
  EXPECT_EQ(lamp.moth->state, MothState::Crazy) << "and hopping again";
  EXPECT_EQ(finds->allText, 0);
}

TEST_F(LampTest, ASceneChangeMidFlightGivesInputBack) {
  OpenLamp();
  lamp.moth->ComeIn();
  StepSeconds(1);
  ASSERT_TRUE(Moth::NoTapWhileFlying);
  // An empty scene replaces the lamp. The block is a static flag that would outlive the moth, so
  // it has to be released as the moth goes away.
  Open([](SceneBuilder&) {});
  EXPECT_FALSE(Moth::NoTapWhileFlying);
  EXPECT_FALSE(Controll::IsBlocked());
}

TEST_F(LampTest, WithTheLampOnFromTheSaveTheMothStartsOnTheBulbWithoutBlockOrCount) {
  LightBulbSwitch::SwitchedOn = true;
  OpenLamp();
  EXPECT_EQ(lamp.moth->flightLerp, 1.0f);
  EXPECT_FALSE(Moth::NoTapWhileFlying);
  EXPECT_LT((lamp.moth->transform()->position() - BulbPos()).magnitude(), 0.5f)
      << "it starts at the bulb, not where the scene put it";
  StepSeconds(3);
  EXPECT_FALSE(Moth::NoTapWhileFlying);
  EXPECT_EQ(finds->allText, 0);
  EXPECT_GE(CountOf(Events(), "steam_moth_fly_land@Moth"), 1);
}

TEST_F(LampTest, BeforeTheLampIsOnTheMothWaitsAtThePathsStart) {
  OpenLamp();
  StepSeconds(2);
  EXPECT_EQ(lamp.moth->state, MothState::None);
  EXPECT_EQ(lamp.moth->flightLerp, 0.0f);
  EXPECT_TRUE(lamp.moth->transform()->position().EqualsExact(lamp.mothPath->GetPlacement(0).pos));
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

// The lean is 45 degrees times the height's share of the spot's distance times that distance over
// the radius. For (0.1, 0.1) with radius 0.2 the distance is 0.1414, both factors are 0.7071 and
// the lean is 22.5 degrees. It turns negative when x and y have opposite signs; a spot straight
// above or below the middle leans the positive way.
TEST_F(LampTest, TheTiltLeansBySpotHeightAndReachTowardTheMiddle) {
  OpenLamp();
  Moth* m = lamp.moth;
  // Fixed here because the expected angles are worked out for this radius.
  m->bulbRadius = 0.2f;
  struct Case {
    Vector3 spot;
    float degrees;  // about the forward axis
  };
  const Case cases[] = {
      {{0, 0, 0}, 0},          // the middle
      {{0.2f, 0, 0}, 0},       // level with the middle
      {{0, 0.2f, 0}, 45},      // straight up, at the rim
      {{0, -0.1f, 0}, 22.5f},  // straight down, half way out
      {{0.1f, 0.1f, 0}, 45 * 0.70710677f * 0.70710677f},
      {{-0.1f, 0.1f, 0}, -45 * 0.70710677f * 0.70710677f},  // opposite signs lean the other way
      {{0.1f, -0.1f, 0}, -45 * 0.70710677f * 0.70710677f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spot.x << ", " << c.spot.y);
    m->bulbPoint = c.spot;
    m->CalcuateBulbAngle();
    const Quaternion want = Quaternion::AngleAxis(c.degrees, Vector3::forward);
    EXPECT_NEAR(Quaternion::Angle(m->bulbAngle, want), 0.0f, 0.05f);
  }
}

TEST_F(LampTest, TheWingsBeatWithTheAmplitudeAndTheBackPairBehind) {
  OpenLamp();
  Moth* m = lamp.moth;
  m->flight = 1;
  m->wingTime = 0;
  StepFrames(1);
  const float w = m->wingTime;
  EXPECT_FLOAT_EQ(w, kFrame * m->flapSpeed);
  // The sine is mapped to 0..1, so a wing opens between 0 and flapRange and never swings past its
  // closed pose. The back pair uses the same curve shifted by flapOffset.
  const float a = m->flapRange * (engine::Mathf::Sin(w) * 0.5f + 0.5f);
  const float b = m->flapRange * (engine::Mathf::Sin(w + m->flapOffset) * 0.5f + 0.5f);
  // Euler angles may be read back as 0 to 360; DeltaAngle makes them signed, so a wing at -10 is
  // not taken for 350.
  auto yOf = [](const engine::Ref<engine::Transform>& t) {
    return engine::Mathf::DeltaAngle(0, t.get()->localEulerAngles().y);
  };
  EXPECT_NEAR(yOf(m->f1), -a, 0.01f);
  EXPECT_NEAR(yOf(m->f2), a, 0.01f);
  EXPECT_NEAR(yOf(m->b1), -b, 0.01f);
  EXPECT_NEAR(yOf(m->b2), b, 0.01f);
  // Only the amplitude is set to zero, and the wing must close whatever the beat's phase is.
  m->flight = 0;
  StepFrames(1);
  EXPECT_NEAR(yOf(m->f2), 0, 0.01f) << "folded at rest";
}

TEST_F(LampTest, ANewerAmplitudeOrExcitementCallTakesOverAndTheOlderEndsUnwritten) {
  OpenLamp();
  Moth* m = lamp.moth;
  m->flight = 0;
  m->StartRoutine(m->SetFlight(1));
  m->flight = 0.5f;
  // The target equals the value just written, so any other value later could only come from the
  // older call.
  m->StartRoutine(m->SetFlight(0.5f));
  StepFrames(2);
  EXPECT_EQ(m->flight, 0.5f) << "the older call wrote nothing at its end";

  m->StartRoutine(m->Exitement());
  // No frame has passed since the start, so StartRoutine already ran the first step, which takes
  // one frame's fall off 1.3.
  EXPECT_FLOAT_EQ(m->exitement, 1.3f - 0.75f * kFrame);
  StepSeconds(0.2f);
  m->StartRoutine(m->Exitement());
  const float restarted = m->exitement;
  EXPECT_GT(restarted, 1.25f);
  // At 0.75 a second the fall from 1.3 to 1 lasts 0.4 seconds. The first call would end here, 0.45
  // seconds after its start, while the second is only at about 1.11; the next 0.3 seconds take the
  // second past its end.
  StepSeconds(0.25f);
  EXPECT_GT(m->exitement, 1.0f) << "the first call's end did not reset it";
  StepSeconds(0.3f);
  EXPECT_EQ(m->exitement, 1.0f);
}

}  // namespace
}  // namespace game::testing
