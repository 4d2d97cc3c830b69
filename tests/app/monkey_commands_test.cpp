// The monkey's random input and the check that input is free again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "framework/input/cut_scene.h"
#include "tests/support/engine_test.h"

namespace {

using app::Script;
using app::ScriptError;
using app::ScriptStep;
using Result = ScriptStep::Result;
using engine::Input;

class MonkeyCommandsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterMonkeyCommands();
  }

  // Plays the script as the runner does; `each` sees every frame after it is stepped.
  template <typename F>
  Result Play(const std::string& text, int maxFrames, F each) {
    Script script = Script::Parse(text, "test.cws");
    app::ScriptRun run(30);
    std::size_t cursor = 0;
    for (int frame = 0; frame <= maxFrames; ++frame) {
      while (cursor < script.steps.size()) {
        Result r = script.steps[cursor]->Tick(run);
        if (r == Result::Fail) return Result::Fail;
        if (r == Result::Hold) break;
        ++cursor;
      }
      if (cursor == script.steps.size()) return Result::Done;
      StepFrames(1, 1.0f / 30);
      each();
    }
    return Result::Hold;
  }

  // What the game saw of the pointer and keys, frame by frame.
  std::vector<std::string> Trace(const std::string& text) {
    std::vector<std::string> trace;
    int presses = 0;
    Play(text, 2000, [&] {
      const engine::Vector3 p = Input::mousePosition();
      presses += Input::GetMouseButtonDown(0) ? 1 : 0;
      trace.push_back(std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)) +
                      (Input::GetMouseButton(0) ? " down" : " up") +
                      (Input::GetKeyDown(engine::KeyCode::Escape) ? " esc" : ""));
    });
    presses_ = presses;
    return trace;
  }

  static std::string Refusal(const std::string& line) {
    try {
      Script::Parse(line + "\n", "test.cws");
    } catch (const ScriptError& e) {
      return e.reason;
    }
    return "";
  }

  int presses_ = 0;
};

TEST_F(MonkeyCommandsTest, MalformedLinesAreRefused) {
  for (const char* line : {"monkey", "monkey 0", "monkey 1.5", "monkey ten", "monkey 10 seed",
                           "monkey 10 seed -1", "monkey 10 seed 1.5", "monkey 10 salt 3",
                           "expect unblocked within", "expect unblocked soon"}) {
    EXPECT_NE(Refusal(line), "") << line;
  }
  EXPECT_EQ(Refusal("monkey 100 seed 7"), "");
  EXPECT_EQ(Refusal("expect unblocked within 10s"), "");
}

TEST_F(MonkeyCommandsTest, ASeedPlaysTheSameInputAndEndsWithThePointerUp) {
  const std::vector<std::string> first = Trace("monkey 900 seed 7\n");
  const int firstPresses = presses_;
  const std::vector<std::string> again = Trace("monkey 900 seed 7\n");
  const std::vector<std::string> other = Trace("monkey 900 seed 8\n");
  ASSERT_EQ(first.size(), 900u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Enough happens to reach the game: dozens of presses in half a minute.
  EXPECT_GT(firstPresses, 30);
  StepFrames(2, 1.0f / 30);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(MonkeyCommandsTest, ExpectUnblockedWaitsForEveryGateToClear) {
  game::CutScene::IsPlaying = true;
  EXPECT_EQ(Play("expect unblocked within 10\n", 40, [] {}), Result::Fail);
  int frames = 0;
  EXPECT_EQ(Play("expect unblocked within 1s\n", 40,
                 [&] {
                   if (++frames == 10) game::CutScene::IsPlaying = false;
                 }),
            Result::Done);
  EXPECT_EQ(frames, 10);
}

}  // namespace
