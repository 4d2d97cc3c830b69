/*
 * Runs short input scripts against a live engine and checks what game code would read from Input.
 * The fixture registers the commands and sets up a tagged camera with a collider in front of it,
 * so that object names can be turned into screen points. Run feeds script steps and frames
 * alternately, recording the pointer position and button after each frame.
 */
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

class InputCommandsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterInputCommands();
    engine::GameObject* cam = Make("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* button = Make("Button");
    // Off the camera's axis, so a tap that merely hit the middle of the screen would not match.
    button->transform()->SetPosition({2, 1, 0});
    button->AddComponent<engine::BoxCollider>();
  }
  // Runs the script's lines the way the runner does: each line until it holds, then a frame.
  void Run(const std::string& text, int frames) {
    script_ = app::Script::Parse(text, "test.cws");
    app::ScriptRun run(32);
    std::size_t cursor = 0;
    // Several steps may finish before one frame. Any result other than Done, including Fail,
    // leaves the cursor in place and the step is ticked again next frame.
    for (int f = 0; f < frames; ++f) {
      while (cursor < script_.steps.size() &&
             script_.steps[cursor]->Tick(run) == app::ScriptStep::Result::Done)
        ++cursor;
      StepFrames(1);
      seen.push_back(Vector2(Input::mousePosition()));
      held.push_back(Input::GetMouseButton(0));
    }
  }
  app::Script script_;
  std::vector<Vector2> seen;
  std::vector<bool> held;
};

TEST_F(InputCommandsTest, TapOnANamedObjectAimsAtItsCollider) {
  Run("tap on Button\n", 2);
  EXPECT_EQ(seen[0], test::ScreenPointOf("Button"));
  EXPECT_EQ(held, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputCommandsTest, PressAndReleaseTakePointsOrObjects) {
  Run("press 10 20\nwait 2\nrelease on Button\n", 4);
  EXPECT_EQ(seen[0], Vector2(10, 20));
  // The press and the first tick of the wait share frame 0, so "wait 2" covers frames 0 and 1 and
  // the release lands in frame 2.
  EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(seen[2], test::ScreenPointOf("Button"));
}

TEST_F(InputCommandsTest, DragFollowsItsPathOverTheDuration) {
  Run("drag 0 0 100 0 100 100 over 4\n", 5);
  // The path is 200 long, so four frames cover 50 each. The button goes up in the frame that
  // reaches the end.
  EXPECT_EQ(seen, (std::vector<Vector2>{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}));
  EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(InputCommandsTest, ScrollAndFocus) {
  Run("scroll -2\n", 1);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
  Run("focus off\n", 1);
  EXPECT_FALSE(engine_->hasFocus());
  Run("focus on\n", 1);
  EXPECT_TRUE(engine_->hasFocus());
}

TEST_F(InputCommandsTest, AMissingObjectFailsTheLine) {
  script_ = app::Script::Parse("tap on Nowhere\n", "test.cws");
  app::ScriptRun run(32);
  // Ticked directly, because Run would not tell a failure from a step still waiting. The object is
  // looked up on the tick, so parsing succeeds.
  EXPECT_EQ(script_.steps[0]->Tick(run), app::ScriptStep::Result::Fail);
  EXPECT_TRUE(LogContains("'Nowhere'"));
}

TEST_F(InputCommandsTest, MalformedLinesAreRefusedWhenParsed) {
  for (const char* line :
       {"tap", "tap on", "tap 1", "press x y", "drag 1 2", "drag 1 2 3 4 over",
        "drag 1 2 3 4 over soon", "drag 1 2 3", "scroll", "scroll up", "focus", "focus maybe"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(app::Script::Parse(line, "bad.cws"), app::ScriptError);
  }
}

}  // namespace
