// The runner's "expect event" line, which waits for a post recorded by the middleware.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/audio/aurix.h"
#include "tests/support/engine_test.h"

namespace {

using app::ScriptStep;

// Posts from inside the frame's Update, so the event reaches the middleware while a frame is being
// stepped. The plan is compared with the current frame count and is not consumed: an entry whose
// frame has already passed is not posted late, and two entries with the same frame are both posted
// in plan order.
class PostAt : public engine::Component {
 public:
  std::vector<std::pair<int, std::string>> plan;  // frame, event
  void Update() override {
    for (auto& [frame, name] : plan) {
      if (frame == engine::Time::frameCount()) engine::Aurix::PostEvent(name, gameObject());
    }
  }
};

class ExpectEventCommandTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterAudioCommands();
    engine::AurixId id;
    engine::Aurix::LoadBankFromText(
        "t", R"({"events": {"click": {"duration": 0.1}, "clack": {"duration": 0.1}}})", id);
    poster = Make("Poster")->AddComponent<PostAt>();
  }
  // The runner's loop: each line until one holds, then a frame. The last result seen.
  ScriptStep::Result Run(const std::string& text, int frames) {
    script = app::Script::Parse(text, "test.cws");
    app::ScriptRun run(32);
    std::size_t cursor = 0;
    ScriptStep::Result last = ScriptStep::Result::Done;
    // The frame budget keeps a line that does not hold from looping forever; its last result is
    // then returned. An empty script returns Done without stepping a frame.
    for (int f = 0; f < frames && cursor < script.steps.size(); ++f) {
      while (cursor < script.steps.size()) {
        last = script.steps[cursor]->Tick(run);
        if (last != ScriptStep::Result::Done) break;
        // Records the frame at which the line held. Several lines can hold in the same frame,
        // because the inner loop goes on to the next line without stepping.
        heldAt.push_back(run.frame());
        ++cursor;
      }
      // A failed line ends the run here; otherwise the loop would step on and tick the same line
      // again.
      if (last == ScriptStep::Result::Fail) break;
      StepFrames(1);
    }
    return last;
  }
  app::Script script;
  PostAt* poster = nullptr;
  std::vector<int> heldAt;
};

TEST_F(ExpectEventCommandTest, HoldsOncePerPostSinceThePreviousEventExpect) {
  poster->plan = {{3, "click"}, {5, "clack"}, {8, "click"}};
  auto r = Run("expect event click within 20\nexpect event clack\nexpect event click\n", 30);
  EXPECT_EQ(r, ScriptStep::Result::Done);
  // Each line holds on the frame of its own post. The click of frame 3 is used up by the first
  // line, so the third line waits for the one at frame 8.
  EXPECT_EQ(heldAt, (std::vector<int>{3, 5, 8}));
}

TEST_F(ExpectEventCommandTest, FailsWhenThePostDoesNotComeInTime) {
  poster->plan = {{2, "click"}};
  auto r = Run("expect event click\nexpect event click within 10\n", 30);
  EXPECT_EQ(r, ScriptStep::Result::Fail) << "the one post was taken by the first expect";
}

TEST_F(ExpectEventCommandTest, AMalformedLineIsAParseError) {
  EXPECT_THROW(app::Script::Parse("expect event\n", "bad.cws"), app::ScriptError);
  EXPECT_THROW(app::Script::Parse("expect event click during 3\n", "bad.cws"), app::ScriptError);
}

}  // namespace
