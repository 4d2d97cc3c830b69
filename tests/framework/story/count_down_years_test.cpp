/*
 * Checks the year counter that runs while the next level's timed load is under way. Activating the
 * counter enables the load component on the level object, shows the start year, fades the text in,
 * waits, and then counts up with one sound for each new year. The fixture leaves both parts
 * dormant, so each test decides when the count begins.
 */
#include "framework/story/count_down_years.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"
#include "framework/story/between_levels.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class CountDownYearsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioManager::Instance();
    level = Make("BetweenLevels");
    between = level->AddComponent<BetweenLevels>();
    // Disabled here so that a test can tell whether the counter switched it on.
    between->SetEnabled(false);
    // Its load would come long after the count.
    between->levelName = "Level2";
    between->waitTime = 100;
    counter = Make("Years");
    // Inactive until a test is ready, so the years and references are in place before the counter
    // first runs.
    counter->SetActive(false);
    text = counter->AddComponent<Typeset>();
    years = counter->AddComponent<CountDownYears>();
    years->startYear = 1927;
    years->endYear = 1932;
    years->typeset = text;
    years->bLevel = level;
    Aurix::ClearCalls();
  }
  int Counted() const {
    int n = 0;
    for (const AurixCall& c : Aurix::calls())
      n += c.op == AurixOp::PostEvent && c.name == "world_year_count" ? 1 : 0;
    return n;
  }

  GameObject* level = nullptr;
  BetweenLevels* between = nullptr;
  GameObject* counter = nullptr;
  Typeset* text = nullptr;
  CountDownYears* years = nullptr;
};

TEST_F(CountDownYearsTest, EnabledItStartsTheLoadAndCountsUpRoundingUp) {
  counter->SetActive(true);
  EXPECT_TRUE(between->enabled()) << "the timed load starts with the count";
  EXPECT_EQ(text->text(), "1927");
  StepSeconds(2);  // the fade in and the wait
  EXPECT_EQ(text->text(), "1927");
  EXPECT_FLOAT_EQ(text->color().a, 1);
  StepFrames(1);
  EXPECT_EQ(text->text(), "1928") << "the first counting frame already rounds up";
  StepSeconds(2.5f);
  EXPECT_EQ(text->text(), "1932");
  // One sound for each year reached after the first: 1932 - 1927 = 5.
  EXPECT_EQ(Counted(), 5);
  StepSeconds(1);
  EXPECT_EQ(Counted(), 5) << "no fade out, nothing more";
  EXPECT_FLOAT_EQ(text->color().a, 1);
}

TEST_F(CountDownYearsTest, WithoutTheLevelChangeItSaysSoAndStillCounts) {
  // Points the counter at an object that lacks the component. The original one must stay disabled,
  // and the count must not depend on it.
  years->bLevel = Make("Empty");
  counter->SetActive(true);
  EXPECT_TRUE(LogContains("no BetweenLevels component on 'Empty'"));
  EXPECT_FALSE(between->enabled());
  StepSeconds(5);
  EXPECT_EQ(text->text(), "1932");
}

}  // namespace
}  // namespace game::testing
