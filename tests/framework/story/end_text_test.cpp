/*
 * Tests the room between two levels: on activation it darkens the view, starts the train sound and
 * opens a chapter text for the current sister. Closing that text starts the count of years, and
 * the count's callback stops the train and loads the next level. The counter is replaced by a
 * recorder, so a test can examine its arguments and decide when the callback runs.
 */
#include "framework/story/end_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "framework/fade/fade.h"
#include "framework/input/tap_circles.h"
#include "scenes/pieces/end_text_room.h"
#include "scenes/support/rigs.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/framework/story/story_fixture.h"

namespace game::testing {
namespace {

// The room between levels in a level scene cut down to it: the room manager with the
// room, the chapter text and the effect camera; the year counter is a recorder.
class EndTextTest : public StoryTest {
 protected:
  struct Journey {
    int start, end;
    float duration, callBackTime;
    std::function<void()> callBack;
  };

  void Open(int level) {
    build = [this, level](SceneBuilder& b) {
      effects.Build();
      RoomShell shell = BuildRoomShell(b);
      room = static_cast<EndText*>(BuildEndTextRoom(b, shell, level));
      BuildChapter();
    };
    LoadRig();
    // Installed before the room is activated, so no real count can start. The callback is stored
    // without being called, which keeps the next scene from loading until a test asks for it.
    EndText::journey = [this](int s, int e, std::function<void()> f, float d, float k) {
      journeys.push_back({s, e, d, k, std::move(f)});
    };
    // Starts from values the room has to change: white instead of black, no multiplying, and a
    // light angle of 55 instead of 0. Without this, a room that did nothing could pass.
    EffectCam::SetGradientColor(engine::Color::white);
    EffectCam::SetGradientMultiply(false);
    TapCircles::LightAngle = 55;
    ASSERT_FALSE(room->gameObject()->activeSelf()) << "added hidden";
    room->gameObject()->SetActive(true);
  }

  EffectRig effects;
  EndText* room = nullptr;
  std::vector<Journey> journeys;
};

// The parameters are the level index, 0 or 1, and whether the sister is Brenna.
class EndTextRoadTest : public EndTextTest,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EndTextRoadTest, ReadsTheSistersTextCountsTheYearsAndLoadsTheNextLevel) {
  const auto [level, brenna] = GetParam();
  // Indexed by level and then by sister, with Isolde at 0 and Brenna at 1.
  const char* texts[2][2] = {{"Before_World_2_I", "Before_World_2_B"},
                             {"Before_World_3_I", "Before_World_3_B"}};
  const int years[2][2] = {{1927, 1932}, {1932, 1937}};
  const std::string scene = level == 0 ? "Level2" : "Level3";
  SisterSet::SetBrenna(brenna);
  Open(level);

  EXPECT_EQ(TapCircles::LightAngle, 0);
  EXPECT_TRUE(Fade::color == engine::Color::black);
  EXPECT_TRUE(Fade::multiply);
  EXPECT_EQ(Events("EndText"), std::vector<std::string>{"train_interior_start@EndText"});
  EXPECT_EQ(ChapterID(), texts[level][brenna ? 1 : 0]);

  StepSeconds(2);
  EXPECT_TRUE(journeys.empty()) << "the years wait for the text";
  CloseChapter();
  ASSERT_EQ(journeys.size(), 1u);
  const Journey& j = journeys[0];
  EXPECT_EQ(j.start, years[level][0]);
  EXPECT_EQ(j.end, years[level][1]);
  EXPECT_EQ(j.duration, 2.5f);
  EXPECT_EQ(j.callBackTime, 1.0f);
  // The train is still running during the count; its stop belongs to the callback.
  EXPECT_EQ(Events("EndText"), std::vector<std::string>{"train_interior_start@EndText"});

  engine::Aurix::ClearCalls();
  j.callBack();
  EXPECT_EQ(Events(), std::vector<std::string>{"train_interior_stop@EndText"});
  EXPECT_EQ(SceneLoading::sceneToLoad, scene);
  EXPECT_TRUE(ReachesScene(scene)) << "through the loading scene";
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSisters, EndTextRoadTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

TEST_F(EndTextTest, AfterTheThirdLevelOnlyTheTrainSounds) {
  Open(2);
  EXPECT_EQ(TapCircles::LightAngle, 0);
  EXPECT_TRUE(Fade::color == engine::Color::black);
  EXPECT_TRUE(Fade::multiply);
  EXPECT_EQ(ChapterID(), "");
  StepSeconds(5);
  EXPECT_TRUE(journeys.empty());
  EXPECT_EQ(Events("EndText"), std::vector<std::string>{"train_interior_start@EndText"});
  EXPECT_EQ(ActiveScene(), "Rig");
}

// A level outside the known range is logged and treated as the third, which has no chapter text
// and no next scene.
TEST_F(EndTextTest, AnUnknownLevelIsLoggedAndLeadsNowhere) {
  Open(7);
  EXPECT_TRUE(LogContains("EndText in 'Rig': no level 7"));
  EXPECT_EQ(room->level, EndText::FuckingLevelIdentifier::Three);
  EXPECT_EQ(ChapterID(), "");
}

}  // namespace
}  // namespace game::testing
