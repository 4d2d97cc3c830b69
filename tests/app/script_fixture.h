#pragma once

#include <functional>
#include <string>

#include "app/script.h"
#include "tests/support/engine_test.h"

namespace test {

// Plays script text in a test as the runner does: each line ticked before the frame,
// a frame stepped (at 30 fps) whenever one holds.
class ScriptFixture : public EngineTest {
 protected:
  using Result = app::ScriptStep::Result;

  // Until every line is done, one fails or the frames run out; `each` runs after every
  // stepped frame.
  Result Play(const std::string& text, int maxFrames = 200,
              const std::function<void()>& each = {}) {
    script_ = app::Script::Parse(text, "test.cws");
    app::ScriptRun run(30);
    std::size_t cursor = 0;
    for (int frame = 0; frame <= maxFrames; ++frame) {
      while (cursor < script_.steps.size()) {
        Result r = script_.steps[cursor]->Tick(run);
        if (r == Result::Fail) return Result::Fail;
        if (r == Result::Hold) break;
        ++cursor;
      }
      if (cursor == script_.steps.size()) return Result::Done;
      StepFrames(1, 1.0f / 30);
      if (each) each();
    }
    return Result::Hold;
  }

  // The reason a line is refused, or "" when it parses.
  static std::string Refusal(const std::string& line) {
    try {
      app::Script::Parse(line + "\n", "test.cws");
    } catch (const app::ScriptError& e) {
      return e.reason;
    }
    return "";
  }

  app::Script script_;  // the last one played: its steps may be looked at afterwards
};

}  // namespace test
