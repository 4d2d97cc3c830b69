/*
 * Checks what the theme and forest ambience components send to the sound middleware by reading its
 * recorded calls. Posted lists parameters and states as well as events, while PostedEvents gives
 * only events with their emitter. The entry points of ThemeAndAmbience are static and act on the
 * active instance, so a test creates that component before it calls them. The record is cleared
 * just before the step under test, because the comparisons are exact and include the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/platform/device_clock.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "framework/sound/theme_and_ambience.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using soundtest::Posted;
using soundtest::PostedEvents;
using Strings = std::vector<std::string>;

class AmbienceTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The manager loads its bank and sends its volumes when it comes up, so it is created here and
    // those calls are cleared before a test starts.
    AudioManager::Instance();
    engine::Aurix::ClearCalls();
  }
  PlayForestAmbience* MakeForest(bool level2, bool level3, bool enterLevel = false) {
    engine::GameObject* go = Make("Forest");
    // Inactive while the fields are filled in, so the component is first enabled with its level
    // flags, emitters and sound names in place.
    go->SetActive(false);
    auto* forest = go->AddComponent<PlayForestAmbience>();
    forest->isLevel2 = level2;
    forest->isLevel3 = level3;
    forest->enterLevel = enterLevel;
    forest->tStation = Make("North");
    forest->house = Make("East");
    forest->well = Make("South");
    forest->cShop = Make("West");
    forest->northSound = "amb_n";
    forest->eastSound = "amb_e";
    forest->southSound = "amb_s";
    forest->westSound = "";  // posts nothing for that direction
    go->SetActive(true);
    return forest;
  }
};

TEST_F(AmbienceTest, EveryFrameSendsThePercentageAndTheHourTakenWhenEnabled) {
  engine::DeviceClock::Set(*engine::DeviceDateTime::Make(2024, 5, 1, 23, 30));
  Make("Ambience")->AddComponent<ThemeAndAmbience>();
  // Only sets the percentage; the value goes out with the next frame and again with each later one
  // until another entry point changes it.
  ThemeAndAmbience::RTPC05();
  StepFrames(1);
  EXPECT_EQ(Posted(),
            (Strings{"rtpc percentage=0.5@Ambience", "rtpc rtpc_time_of_day=23@Ambience"}));

  StepSeconds(3600, 1.0f);  // past midnight: the hour stays until enabled again
  engine::Aurix::ClearCalls();
  StepFrames(1);
  EXPECT_EQ(Posted(),
            (Strings{"rtpc percentage=0.5@Ambience", "rtpc rtpc_time_of_day=23@Ambience"}));
  engine::GameObject* go = ThemeAndAmbience::Inst()->gameObject();
  // Switching the object off and on takes the hour again. 23:30 plus 3600 seconds is about 00:30,
  // so 23 gives way to 0.
  go->SetActive(false);
  go->SetActive(true);
  ThemeAndAmbience::RTPC1();
  engine::Aurix::ClearCalls();
  StepFrames(1);
  EXPECT_EQ(Posted(), (Strings{"rtpc percentage=1@Ambience", "rtpc rtpc_time_of_day=0@Ambience"}));
}

TEST_F(AmbienceTest, EntryPointsPostOnTheInstanceAndChooseBySister) {
  Make("Ambience")->AddComponent<ThemeAndAmbience>();
  struct Case {
    // A plain function pointer is enough because the entry points are static. The two names are
    // the events expected for each sister; they differ only for IntroAmbience and HouseAmbience.
    void (*entry)();
    const char* brenna;
    const char* isolde;
  };
  const Case cases[] = {
      {&ThemeAndAmbience::AmbienceMusicStop, "amb_ms_stop", "amb_ms_stop"},
      {&ThemeAndAmbience::AmbienceStop, "amb_stop", "amb_stop"},
      {&ThemeAndAmbience::AmbienceToForest, "amb_to_forest", "amb_to_forest"},
      {&ThemeAndAmbience::ForestAmbience, "amb_to_forest", "amb_to_forest"},
      {&ThemeAndAmbience::ForestAmbienceLong, "amb_forest_long_fade", "amb_forest_long_fade"},
      {&ThemeAndAmbience::BeforeIntroAmbience, "amb_intro", "amb_intro"},
      {&ThemeAndAmbience::IntroAmbience, "amb_intro", "ms_intro"},
      {&ThemeAndAmbience::HouseAmbience, "amb_house_brenna", "amb_house_isolde"},
      {&ThemeAndAmbience::ClockShopAmbience, "amb_clockshop", "amb_clockshop"},
      {&ThemeAndAmbience::UnderwaterAmbience, "amb_underwater", "amb_underwater"},
      {&ThemeAndAmbience::Trapped, "intro_trapped", "intro_trapped"},
      {&ThemeAndAmbience::FallIntoClock, "intro_fall_into_clock", "intro_fall_into_clock"},
      {&ThemeAndAmbience::FallOutClock, "fall_out_of_clock", "fall_out_of_clock"},
      {&ThemeAndAmbience::IntroTheme, "ms_intro", "ms_intro"},
      {&ThemeAndAmbience::EndTheme, "ms_end", "ms_end"},
      {&ThemeAndAmbience::Theme, "ms_forest", "ms_forest"},
      {&ThemeAndAmbience::StopMusic, "amb_ms_stop", "amb_ms_stop"},
  };
  // The same instance serves both passes, so the sister has to be looked up at each call and not
  // once when the component is created.
  for (bool first : {true, false}) {
    SisterSet::SetBrenna(first);
    for (const Case& c : cases) {
      engine::Aurix::ClearCalls();
      c.entry();
      EXPECT_EQ(PostedEvents(), Strings{std::string(first ? c.brenna : c.isolde) + "@Ambience"});
    }
  }
  // Both stop functions post this event once per sister, four posts in all, but only two of them
  // leave a log line.
  EXPECT_EQ(LogCount("amb_ms_stop"), 2u) << "logged by AmbienceMusicStop, not by StopMusic";
  EXPECT_EQ(LogCount("amb_stop"), 2u);
}

TEST_F(AmbienceTest, EntryPointsWithoutAnInstancePostNothing) {
  // With no component in the scene the call has to end in a log line instead of reaching for an
  // instance.
  ThemeAndAmbience::FallIntoClock();
  EXPECT_EQ(PostedEvents(), Strings{});
  EXPECT_TRUE(LogContains("no active instance"));
}

TEST_F(AmbienceTest, TheLevelStartsItsForestAmbience) {
  struct Case {
    const char* name;
    bool level2, level3, enterLevel;
    Strings expected;
  };
  // Level 2 starts its forest on entry and marks itself entered, so a forest already marked stays
  // silent. Level 3 adds the directions, but only three of them, because the west sound is empty.
  const Case cases[] = {
      {"level 1 waits for its intro", false, false, false, {}},
      {"level 2 entry, without directions",
       true,
       false,
       false,
       {"amb_to_forest@Forest", "state location=forest", "amb_rain_start@Forest"}},
      {"level 2 already entered", true, false, true, {}},
      {"level 3 full start",
       false,
       true,
       false,
       {"amb_to_forest@Forest", "amb_n@North", "amb_e@East", "amb_s@South"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the forest is made, so that anything posted while it is being enabled is also
    // compared. Forests of earlier rows are still in the scene, so the exact match also fails if
    // one of them posts again.
    engine::Aurix::ClearCalls();
    PlayForestAmbience* forest = MakeForest(c.level2, c.level3, c.enterLevel);
    StepFrames(1);
    EXPECT_EQ(Posted(), c.expected);
    if (c.level2) {
      EXPECT_TRUE(forest->enterLevel);
    }
  }
}

TEST_F(AmbienceTest, LeavingARoomRestartsTheForestWithoutTouchingTheState) {
  // Already entered, so the start itself posts nothing and the lists below come from the direct
  // calls alone.
  PlayForestAmbience* forest = MakeForest(true, false, true);
  StepFrames(1);
  engine::Aurix::ClearCalls();
  forest->AmbToForest();
  EXPECT_EQ(Posted(), (Strings{"amb_to_forest@Forest", "amb_rain_start@Forest", "amb_n@North",
                               "amb_e@East", "amb_s@South"}));
  engine::Aurix::ClearCalls();
  // Posts the same events as AmbToForest but also sets the location state, after the rain and
  // before the directions.
  forest->ForestAmb();
  EXPECT_EQ(Posted(),
            (Strings{"amb_to_forest@Forest", "amb_rain_start@Forest", "state location=forest",
                     "amb_n@North", "amb_e@East", "amb_s@South"}));
}

}  // namespace
}  // namespace game
