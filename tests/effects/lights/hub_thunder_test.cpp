/*
 * Checks a thunderstorm that waits for a random time, plays a thunder sound and then brightens the
 * hub by running its look along a curve. FakeHubArt records the look it is given, and the last
 * test uses the real art control to follow the values into the shader globals. Replay repeats the
 * random draws from the saved state, so the expected times can be computed instead of guessed. The
 * flag shouldLightUp is true while the storm is idle and false from the moment a flash is due
 * until it is over, which is how the tests find the end of a flash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/lights/hub_thunder.h"
#include "effects/lights/i_hub_look.h"
#include "effects/lod/hub_art_controll.h"
#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"
#include "framework/sound/audio_manager.h"
#include "scenes/pieces/hub_thunder.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::Random;

// Stands in for the hub's art control: keeps the look it was given.
class FakeHubArt : public engine::Component, public IHubLook {
 public:
  HubLook GetHubLook() const override { return look; }
  void SetHubLook(const HubLook& l) override {
    look = l;
    ++sets;
  }
  HubLook look{40, Color(0.2f, 0.3f, 0.6f, 1), Color(0.4f, 0.4f, 0.5f, 1),
               Color(0.6f, 0.5f, 0.4f, 0.5f)};
  // While a flash runs the look is set once a frame, so this count also measures how long the
  // flash lasted.
  int sets = 0;
};

class HubThunderTest : public SceneTest {
 protected:
  void LoadThunder(std::vector<AnimationCurve> curves, bool withHub = true) {
    AudioManager::Instance();
    engine::Aurix::ClearCalls();
    // Must be saved before loading, because the storm makes its first draw while the scene loads.
    before_ = Random::state();
    Load([&, curves, withHub](SceneBuilder& b) {
      if (withHub) art = b.Object("HubArt").Add<FakeHubArt>();
      thunder = b.Object("Thunder").Add<HubThunder>([&](HubThunder& t) {
        t.lightningCurves = curves;
        if (art) t.hubC = art;
      });
    });
  }
  // The draws the thunder makes, replayed from the seed: next flash, wait, curve, speed,
  // the flash after.
  struct Draws {
    float first, wait, speed, second;
    int pick;
  };
  // The draws must keep the storm's own order and ranges, since each one moves the generator on.
  // The current state is put back at the end, so the replay does not disturb the running storm.
  Draws Replay(int curves) {
    const Random::State now = Random::state();
    Random::SetState(before_);
    Draws d{};
    d.first = Random::Range(4.0f, 24.0f);
    // The wait between the due time and the sound is therefore 0.2 to 0.5 s.
    d.wait = 2 * Random::Range(0.1f, 0.25f);
    d.pick = Random::Range(0, curves);
    // The speed scales the time along the curve, so a flash over a curve of length 1 lasts between
    // 1 and 2 s.
    d.speed = Random::Range(0.5f, 1.0f);
    d.second = Random::Range(4.0f, 24.0f);
    Random::SetState(now);
    return d;
  }
  // Real time of the thunder posts so far.
  static std::vector<double> Thunders() {
    std::vector<double> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::PostEvent && c.name == "thunder_roll_one_shot") {
        EXPECT_EQ(c.emitterName, "Thunder");
        out.push_back(c.time);
      }
    }
    return out;
  }
  // Returns at once if no flash is under way, so step past nextLightning first. The limit of ten
  // seconds is far above the longest flash of 2 s.
  void StepUntilFlashEnds() {
    for (int f = 0; f < 32 * 10 && !thunder->shouldLightUp; ++f) StepFrames(1);
  }

  FakeHubArt* art = nullptr;
  HubThunder* thunder = nullptr;
  Random::State before_;
};

TEST_F(HubThunderTest, ThunderThenFlashOnTheSeededTimeline) {
  LoadThunder({AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 0.5f, 1, 1)});
  const Draws d = Replay(2);
  EXPECT_EQ(thunder->nextLightning, d.first);
  EXPECT_FLOAT_EQ(thunder->startValue, 40);
  // The flash colour lies a quarter of the way to white, here 0.55 from 0.4. Alpha is left out of
  // the blend: it stays 0.5 where blending would give 0.625.
  EXPECT_FLOAT_EQ(thunder->fogColor2.r, 0.25f + 0.75f * 0.4f);
  EXPECT_FLOAT_EQ(thunder->mistColor2.a, 0.5f);

  while (engine::Time::realtimeSinceStartup() <= d.first) StepFrames(1);
  StepFrames(1);
  EXPECT_FALSE(thunder->shouldLightUp);
  EXPECT_EQ(art->sets, 0) << "the sound comes first";
  while (Thunders().empty() && engine::Time::realtimeSinceStartup() < d.first + 1) StepFrames(1);
  const std::vector<double> heard = Thunders();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_GE(heard[0], d.first + d.wait);
  // Sound can start only on a frame, so it may come slightly late, but not early.
  EXPECT_LE(heard[0], d.first + d.wait + 2 * kFrame);
  ASSERT_EQ(art->sets, 1) << "the flash starts in the frame of the sound";
  // The first look of a flash is already one frame along the curve.
  const float t = kFrame * d.speed;
  const float curve = d.pick == 0 ? t : 0.5f + 0.5f * t;
  // Curve value 0 puts the fog at 5 and value 1 at its normal 40. At speed 0.8, t is 0.025, so the
  // first curve gives 5.875 and the second, at 0.5125, about 22.9.
  EXPECT_NEAR(art->look.nearFogMin, 5 + 35 * curve, 1e-3f) << "fog pulled in";

  StepUntilFlashEnds();
  const float end = engine::Time::realtimeSinceStartup();
  // At speed 0.5, for example, this takes about 64 looks of 1/32 s each.
  EXPECT_NEAR(art->sets * kFrame * d.speed, 1, 2 * kFrame) << "one flash over 1 / speed seconds";
  EXPECT_FLOAT_EQ(art->look.nearFogMin, 40) << "back to the hub's own look";
  EXPECT_EQ(art->look.skyTopColor, Color(0.2f, 0.3f, 0.6f, 1));
  // The next due time counts from the end of this flash, not from its start.
  EXPECT_NEAR(thunder->nextLightning, end + d.second, 1e-3f);
}

TEST_F(HubThunderTest, WhereTheCurveEndsIsWhereTheHubStays) {
  struct Case {
    AnimationCurve curve;
    float fogAfter;
    bool warns;
  };
  // The first curve ends at 0.5, so the fog stays at 22.5. The second stops at time 0.5 and the
  // third has no keys; neither reaches time 1, so both give a warning and leave the hub at its own
  // 40.
  const Case cases[] = {
      {AnimationCurve::Linear(0, 0, 1, 0.5f), 5 + 35 * 0.5f, false},  // brightened
      {AnimationCurve::Linear(0, 0, 0.5f, 0.2f), 40, true},           // cut short
      {AnimationCurve(), 40, true},                                   // no keys
  };
  for (const Case& c : cases) {
    LoadThunder({c.curve});
    EXPECT_EQ(LogCount("HubThunder on Thunder: lightning curves 0 end before 1"),
              c.warns ? 1u : 0u);
    engine::Debug::ClearEntries();
    // A tenth of a second past the due time shouldLightUp is already false; any earlier and
    // StepUntilFlashEnds could return before the flash began.
    StepSeconds(thunder->nextLightning + 0.1f - engine::Time::realtimeSinceStartup());
    StepUntilFlashEnds();
    ASSERT_TRUE(thunder->shouldLightUp);
    EXPECT_NEAR(art->look.nearFogMin, c.fogAfter, 1e-3f);
    art = nullptr;
  }
}

TEST_F(HubThunderTest, WithoutTheHubArtOrCurvesItWarnsAndNeverCrashes) {
  LoadThunder({}, false);
  EXPECT_EQ(LogCount("HubThunder on Thunder: no hub art control set"), 1u);
  EXPECT_EQ(LogCount("HubThunder on Thunder: no lightning curves"), 1u);
  // Long enough for the latest first thunder, due at 24 s and heard up to 0.5 s later.
  StepSeconds(30);
  EXPECT_TRUE(Thunders().empty());

  LoadThunder({});
  StepSeconds(30);
  EXPECT_FALSE(Thunders().empty()) << "thunder without curves keeps the hub's look";
  EXPECT_FLOAT_EQ(art->look.nearFogMin, 40);
}

TEST_F(HubThunderTest, AFlashCutOffByLeavingTheHubRestoresItsLookAndLightningComesAgain) {
  LoadThunder({AnimationCurve::Linear(0, 0, 1, 1)});
  StepSeconds(thunder->nextLightning + 0.1f - engine::Time::realtimeSinceStartup());
  while (art->sets < 3) StepFrames(1);
  ASSERT_LT(art->look.nearFogMin, 30) << "mid-flash";
  thunder->gameObject()->SetActive(false);
  // The look is restored during the switch-off itself, with no frame stepped in between.
  EXPECT_FLOAT_EQ(art->look.nearFogMin, 40);
  EXPECT_EQ(art->look.skyTopColor, Color(0.2f, 0.3f, 0.6f, 1));
  EXPECT_TRUE(thunder->shouldLightUp);
  thunder->gameObject()->SetActive(true);
  // Read after the restore, which is itself a call to SetHubLook and must not pass for a new
  // flash.
  const int sets = art->sets;
  // Covers the longest gap of 24 s plus the wait of up to 0.5 s before the sound.
  StepSeconds(25);
  EXPECT_GT(art->sets, sets) << "the next flash came";
}

TEST_F(HubThunderTest, TheHubsArtControlIsBrightenedThroughItsShaderGlobals) {
  AudioManager::Instance();
  HubArtControll* hubArt = nullptr;
  Load([&](SceneBuilder& b) {
    engine::GameObject* hub = b.Object("Hub");
    hubArt = b.Object("Art", hub).Add<HubArtControll>([](HubArtControll& a) {
      a.nearFogMax = 20;
      a.nearFogMin = 60;
      a.farFogMin = 250;
      a.farFogMax = 480;
      a.skyTopColor = Color(0.2f, 0.3f, 0.6f, 1);
      a.fogColor = Color(0.4f, 0.4f, 0.5f, 1);
      a.mistColor = Color(0.6f, 0.5f, 0.4f, 0.5f);
    });
    thunder = BuildHubThunder(b, hub, "Hub/Art");
  });
  // The art control is found by its path in the scene, so it has to be added before the thunder is
  // built.
  ASSERT_EQ(thunder->hubC.get(), static_cast<IHubLook*>(hubArt));
  EXPECT_FLOAT_EQ(thunder->startValue, 60);
  EXPECT_EQ(thunder->skyColor, Color(0.2f, 0.3f, 0.6f, 1));

  // Into the flash: the fog comes in and the sky pales, on the globals the hub reads.
  StepSeconds(thunder->nextLightning + 0.1f - engine::Time::realtimeSinceStartup());
  ASSERT_FALSE(thunder->shouldLightUp);
  float nearest = 60;
  float palest = 0;
  while (!thunder->shouldLightUp) {
    StepFrames(1);
    const engine::Vector4 d = engine::Shader::GetGlobalVector(HubArtControll::Distances);
    // The second component carries the moving fog distance and the first the fixed one, so a flash
    // must change y and leave x alone.
    EXPECT_FLOAT_EQ(d.y, hubArt->nearFogMin);
    EXPECT_FLOAT_EQ(d.x, 20) << "the rest of the look stays";
    nearest = std::min(nearest, d.y);
    palest = std::max(palest, engine::Shader::GetGlobalColor(HubArtControll::SkyTop).r);
  }
  EXPECT_LT(nearest, 30);
  EXPECT_GT(palest, 0.6f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalVector(HubArtControll::Distances).y, 60)
      << "back to the hub's own look";
  // The control's own fields are changed during a flash too, so they must come back along with the
  // globals.
  EXPECT_EQ(hubArt->skyTopColor, Color(0.2f, 0.3f, 0.6f, 1));
  EXPECT_EQ(hubArt->mistColor, Color(0.6f, 0.5f, 0.4f, 0.5f));
}

}  // namespace
}  // namespace game::testing
