// The developers' screen through the runner, as `clockworld --scene DevTools` plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "tests/support/scratch_folder.h"

namespace {

// The options are added to the runner's usual arguments; editorDrawing is the word the log must
// then show.
struct Case {
  std::vector<std::string> options;
  const char* editorDrawing;
};

// Both cases run the whole game through the script, so a log line that fails to come makes RunGame
// return a status other than 0.
TEST(DevToolsRunTest, EditorDrawingIsOnOnlyWithTheEditorOption) {
  test::ScratchFolder scratch("clockworld-devtools");
  for (const Case& c : {Case{{}, "off"}, Case{{"--editor"}, "on"}}) {
    const auto script = scratch.path() / "editor.cws";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the runner opens it.
    std::ofstream(script) << "expect log \"DrawExample: the drawing kit is on, editor drawing "
                          << c.editorDrawing << "\" within 1\n"
                          << "expect log \"DrawExample: 40 shapes\" within 5\n";
    std::vector<std::string> args = {
        "--scene", "DevTools", "--data-dir", scratch.path().string(), "--script", script.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    app::RunnerOptions options;
    std::ostringstream out, err;
    int status = app::ParseOptions(args, options, err);
    // A negative status means that parsing went through and the game should be run.
    ASSERT_LT(status, 0) << err.str();
    EXPECT_EQ(options.editor, !c.options.empty());
    status = app::RunGame(options, out, err);
    EXPECT_EQ(status, 0) << out.str() << err.str();
  }
  EXPECT_NE(app::Usage().find("--editor"), std::string::npos);
}

}  // namespace
