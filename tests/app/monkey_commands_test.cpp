// The monkey's random input and the check that input is free again afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/physics/box_collider.h"
#include "framework/input/cut_scene.h"
#include "framework/story/exit_clock_world.h"
#include "tests/app/script_fixture.h"

namespace {

using app::ScriptStep;
using Result = ScriptStep::Result;
using engine::Input;

class MonkeyCommandsTest : public test::ScriptFixture {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterMonkeyCommands();
  }

  // What the game saw of the pointer and keys, frame by frame.
  std::vector<std::string> Trace(const std::string& text) {
    // One entry a frame, such as "512,300 down esc". Positions are cut to whole pixels, so two
    // traces compare as plain text.
    std::vector<std::string> trace;
    int presses = 0;
    // The 2000 is the limit of frames for a script and must stay above the longest monkey run used
    // here, 1900.
    Play(text, 2000, [&] {
      const engine::Vector3 p = Input::mousePosition();
      presses += Input::GetMouseButtonDown(0) ? 1 : 0;
      trace.push_back(std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)) +
                      (Input::GetMouseButton(0) ? " down" : " up") +
                      (Input::GetKeyDown(engine::KeyCode::Escape) ? " esc" : ""));
    });
    // Each call overwrites the count, so a test must read presses_ before it traces again.
    presses_ = presses;
    return trace;
  }

  // Presses of the main button seen in the latest Trace, not a sum over calls.
  int presses_ = 0;
};

// Refusal gives an empty string for a line that is accepted. The seed is optional and a whole
// number from zero up, while "stay" takes no value and must come last.
TEST_F(MonkeyCommandsTest, MalformedLinesAreRefused) {
  for (const char* line : {"monkey", "monkey 0", "monkey 1.5", "monkey ten", "monkey 10 seed",
                           "monkey 10 seed -1", "monkey 10 seed 1.5", "monkey 10 salt 3",
                           "expect unblocked within", "expect unblocked soon"}) {
    EXPECT_NE(Refusal(line), "") << line;
  }
  EXPECT_EQ(Refusal("monkey 100 seed 7"), "");
  EXPECT_EQ(Refusal("monkey 100 seed 7 stay"), "");
  EXPECT_EQ(Refusal("monkey 100 stay"), "");
  for (const char* line : {"monkey stay", "monkey 100 stay seed 7", "monkey 100 seed 7 stay 2"}) {
    EXPECT_NE(Refusal(line), "") << line;
  }
  EXPECT_EQ(Refusal("expect unblocked within 10s"), "");
}

TEST_F(MonkeyCommandsTest, ASeedPlaysTheSameInputAndEndsWithThePointerUp) {
  const std::vector<std::string> first = Trace("monkey 900 seed 7\n");
  // Copied now, because the next Trace replaces presses_.
  const int firstPresses = presses_;
  const std::vector<std::string> again = Trace("monkey 900 seed 7\n");
  const std::vector<std::string> other = Trace("monkey 900 seed 8\n");
  // One entry for each frame asked for, so the monkey neither stops early nor runs over.
  ASSERT_EQ(first.size(), 900u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Enough happens to reach the game: dozens of presses in half a minute.
  EXPECT_GT(firstPresses, 30);
  // The monkey may end in the middle of a press; two more frames leave room for the release to be
  // seen.
  StepFrames(2, 1.0f / 30);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(MonkeyCommandsTest, AMonkeyThatStaysNeverPressesTheBackKey) {
  auto escapes = [](const std::vector<std::string>& trace) {
    return std::count_if(trace.begin(), trace.end(), [](const std::string& frame) {
      return frame.find(" esc") != std::string::npos;
    });
  };
  // Summed over eight seeds of 1900 frames each, since a single run might never press the back key
  // and would then prove nothing about "stay".
  long free = 0, staying = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    free += escapes(Trace("monkey 1900 seed " + std::to_string(seed) + "\n"));
    staying += escapes(Trace("monkey 1900 seed " + std::to_string(seed) + " stay\n"));
  }
  EXPECT_GT(free, 0) << "the seeds press it when free";
  EXPECT_EQ(staying, 0);
  // This is the count of the last run alone, seed 8 with "stay".
  EXPECT_GT(presses_, 30) << "and it still plays";
}

TEST_F(MonkeyCommandsTest, AMonkeyThatStaysMakesNoTapThatWouldLeaveTheLevel) {
  // The train out of the level fills the whole view.
  engine::GameObject* cam = Make("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  engine::GameObject* train = Make("Train");
  // Large enough that each point the monkey can pick lies on the train.
  train->AddComponent<engine::BoxCollider>()->size = {1000, 1000, 1};
  train->AddComponent<game::ExitClockWorld>();
  // The free run comes first as a control: its presses show that the train does not itself keep
  // the monkey from tapping, so the zero afterwards is the work of "stay".
  Trace("monkey 900 seed 7\n");
  EXPECT_GT(presses_, 30);
  Trace("monkey 900 seed 7 stay\n");
  EXPECT_EQ(presses_, 0);
}

TEST_F(MonkeyCommandsTest, AMonkeyThatStaysNeverTapsATrainWhoseExitSitsOnTheHub) {
  // As the hubs build it: the exit on the hub, naming the train's collider elsewhere.
  engine::GameObject* cam = Make("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  engine::GameObject* station = Make("Station");
  engine::GameObject* train = Make("Train", station);
  auto* coll = train->AddComponent<engine::BoxCollider>();
  coll->size = {1000, 1000, 1};
  engine::GameObject* hub = Make("Hub02");
  // The tapped object carries no exit of its own. Only this link ties the train's collider to the
  // hub's exit, so looking for ExitClockWorld on the train or its parent would miss it.
  hub->AddComponent<game::ExitClockWorld>()->coll = coll;
  Trace("monkey 900 seed 7\n");
  EXPECT_GT(presses_, 30);
  Trace("monkey 900 seed 7 stay\n");
  EXPECT_EQ(presses_, 0);
}

TEST_F(MonkeyCommandsTest, ExpectUnblockedWaitsForEveryGateToClear) {
  // The flag is static and stays set through the first Play, where nothing clears it and the wait
  // runs out. The second Play starts with it still set.
  game::CutScene::IsPlaying = true;
  EXPECT_EQ(Play("expect unblocked within 10\n", 40, [] {}), Result::Fail);
  int frames = 0;
  EXPECT_EQ(Play("expect unblocked within 1s\n", 40,
                 [&] {
                   // Clears the gate on the tenth frame, well inside the one second allowed.
                   if (++frames == 10) game::CutScene::IsPlaying = false;
                 }),
            Result::Done);
  // The step ends on the very frame the gate clears, not at the end of its time.
  EXPECT_EQ(frames, 10);
}

}  // namespace
