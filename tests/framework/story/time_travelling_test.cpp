/*
 * Checks the four-digit year counter, both set directly and run as a journey from one year to
 * another. A journey is started through the static GoThroughTime, which uses the counter in the
 * scene: the display fades in, counts with a sound and a value for each new year, waits briefly
 * and fades out. The callback comes at a chosen point of the count, and the story depends on
 * getting it exactly once. The sound log is emptied at the end of SetUp, so it holds only what a
 * test causes.
 */
#include "framework/story/time_travelling.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"
#include "scenes/pieces/time_travel_display.h"
#include "scenes/support/rigs.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// The year counter as a level scene builds it, under a main camera.
class TimeTravellingTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::Register("Years", [this](Scene&) {
      SceneBuilder b;
      root = BuildTimeTravelDisplay(b, BuildMainCamera(b, {0, 0, -10}));
    });
    LoadSceneNow("Years");
    counter = root->GetComponent<TimeTravelling>();
    AudioManager::Instance();
    Aurix::ClearCalls();
  }
  Typeset* Digit(const char* name) const {
    return root->transform()->Find(name)->gameObject()->GetComponent<Typeset>();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const char* d : {"A", "B", "C", "D"}) out.push_back(Digit(d)->text());
    return out;
  }
  float Alpha() const { return Digit("D")->color().a; }
  // Events and counter values go into one list in the order they were sent, so a test can see that
  // each count sound comes before its value.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name);
      if (c.op == AurixOp::SetRTPC) out.push_back(c.name + "=" + std::to_string(int(c.number)));
    }
    return out;
  }

  GameObject* root = nullptr;
  TimeTravelling* counter = nullptr;
};

TEST_F(TimeTravellingTest, TheDisplayShowsTheYearWithoutLeadingZeros) {
  struct Case {
    int year;
    std::vector<std::string> shown;
  };
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "", ""})) << "blank when created";
  // Zeros are blanked only ahead of the first other digit: 305 shows one blank and then 3, 0, 5,
  // while 2000 keeps its three zeros. Year 0 is all leading zeros and shows nothing.
  for (const Case& c : {Case{1927, {"1", "9", "2", "7"}}, Case{7, {"", "", "", "7"}},
                        Case{305, {"", "3", "0", "5"}}, Case{9999, {"9", "9", "9", "9"}},
                        Case{2000, {"2", "0", "0", "0"}}, Case{0, {"", "", "", ""}}}) {
    counter->SetYear(c.year);
    EXPECT_EQ(Shown(), c.shown) << c.year;
  }
  EXPECT_TRUE(LogLines(LogType::Warning).empty());
}

TEST_F(TimeTravellingTest, AYearOutsideTheDisplayBlanksItAndIsLoggedOnce) {
  for (int year : {-1, 10000, INT_MIN, INT_MAX, 12345}) {
    // A valid year is shown first, so the blanks must come from the bad year and not from the pass
    // before.
    counter->SetYear(1927);
    counter->SetYear(year);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "", ""})) << year;
  }
  EXPECT_EQ(LogLines(LogType::Warning).size(), 1u);
  EXPECT_TRUE(LogContains("year -1 is outside 0 to 9999"));
}

TEST_F(TimeTravellingTest, AJourneyCountsEachYearOnceAndCallsBackAtItsEnd) {
  int calls = 0;
  int callFrame = -1;
  // The last two arguments are the length of the count in seconds and the share of it after which
  // the callback comes; 1 means at its end. The count follows one second of fading in.
  TimeTravelling::GoThroughTime(
      1927, 1932,
      [&] {
        ++calls;
        callFrame = Time::frameCount();
      },
      2.5f, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "9", "2", "7"}));
  StepFrames(1);
  EXPECT_NEAR(Alpha(), Mathf::SmoothStep(0, 1, kFrame), 1e-6f) << "fading in";
  StepSeconds(1 - kFrame);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  StepSeconds(2.5f + kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "9", "3", "2"}));
  // The starting year is shown without a sound, so 1927 to 1932 makes five counts, 1928 to 1932.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "world_year_count_reset", "world_year_count_start", "world_year_count",
                         "year_counter=1928", "world_year_count", "year_counter=1929",
                         "world_year_count", "year_counter=1930", "world_year_count",
                         "year_counter=1931", "world_year_count", "year_counter=1932"}));
  // Called in the frame the count completed, before the quarter-second wait.
  const int countEnd = callFrame;
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Alpha(), 1) << "still waiting; called back at frame " << countEnd;
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "9", "3", "2"})) << "kept, unseen";
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeTravellingTest, BackFromThePresentTheCallbackComesDuringTheCount) {
  int calls = 0;
  TimeTravelling::GoThroughTime(
      2026, 1927, [&] { ++calls; }, 5, 0.8f);
  // The callback is due at 0.8 of 5 s, four seconds into the count and five after the start with
  // the fade in. So 4.9 s is too early and 5.1 s late enough, and the count itself ends at 6 s.
  StepSeconds(1 + 3.9f);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(calls, 1) << "four seconds into the count";
  EXPECT_NE(Shown(), (std::vector<std::string>{"1", "9", "2", "7"})) << "still counting";
  StepSeconds(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "9", "2", "7"}));
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeTravellingTest, OverlappingJourneysEachCallBackOnce) {
  int first = 0;
  int second = 0;
  TimeTravelling::GoThroughTime(
      1927, 1932, [&] { ++first; }, 2, 0.5f);
  // One second of fade and half of the two-second count put the first callback at 2 s. At 2.1 s
  // that count is still running, so the second journey overlaps it.
  StepSeconds(1 + 1.1f);
  ASSERT_EQ(first, 1);
  TimeTravelling::GoThroughTime(
      1932, 1937, [&] { ++second; }, 2, 0.5f);
  StepSeconds(4);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TimeTravellingTest, WithoutACounterTheStoryGoesOn) {
  root->SetActive(false);
  int calls = 0;
  TimeTravelling::GoThroughTime(
      1927, 1932, [&] { ++calls; }, 2.5f, 1);
  // No frame is stepped before this check, so the callback has to run inside GoThroughTime itself;
  // a story waiting for it would otherwise stall.
  EXPECT_EQ(calls, 1) << "at once";
  EXPECT_TRUE(LogContains("no year counter in the scene"));
}

}  // namespace
}  // namespace game::testing
