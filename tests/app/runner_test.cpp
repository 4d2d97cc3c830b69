/*
 * Drives the command-line game runner inside the test process and checks its exit status and what
 * it prints. Most tests build an argument list, often with a script written to a scratch folder;
 * the fixture parses the arguments, runs the game if parsing lets it go on, and hands back the
 * status with both streams as strings. Across the tests, status 0 is a run that went well, 1 an
 * expect that did not hold, and 2 a run that was refused or did nothing. Environment and current
 * folder belong to the process, so a test that changes them changes them for later tests in that
 * process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/resources/resources.h"
#include "tests/support/scratch_folder.h"

namespace {

// What one runner call leaves behind. Parsing and the run write to the same error stream, so err
// holds the messages of both.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchFolder>("clockworld-runner");
    dir_ = scratch_->path();
  }
  void TearDown() override { scratch_.reset(); }

  // The name is the same on each call, so a second script in one test replaces the first, and
  // tests can look for "test.cws:LINE:" in messages. The stream is a temporary that closes at the
  // end of its statement, so the text is on disk before the path is returned.
  std::string WriteScript(const std::string& text) {
    auto path = dir_ / "test.cws";
    std::ofstream(path) << text;
    return path.string();
  }

  // Takes the arguments by value, so adding the data folder leaves the caller's list as it was.
  // That folder is the test's own scratch folder, which keeps saves from one test out of the next.
  RunResult Run(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(dir_.string());
    app::RunnerOptions options;
    std::ostringstream out, err;
    int status = app::ParseOptions(args, options, err);
    // A negative status from ParseOptions means "go on"; any other value is already the exit
    // status and RunGame is not called. ParseOptions gets no output stream, so whatever lands in
    // out, the help text included, comes from RunGame.
    if (status < 0) status = app::RunGame(options, out, err);
    return {status, out.str(), err.str()};
  }

  std::unique_ptr<test::ScratchFolder> scratch_;
  std::filesystem::path dir_;
};

TEST_F(RunnerTest, DemoScriptHoldsEveryExpect) {
  std::string script = WriteScript(
      "expect scene Demo\n"
      "expect log \"Demo clock started\" within 2\n"
      "tap 10 20\n"
      "expect log \"Pressed at (10, 20)\" within 3\n"
      "wait 1s\n"
      "expect log \"Tick 1\"\n");
  RunResult r = Run({"--scene", "Demo", "--script", script});
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the four expect lines are counted; the tap and the wait are not.
  EXPECT_NE(r.out.find("4 of 4 expects held"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("result: ok"), std::string::npos);
}

// Checks that a failure can be traced: the message gives the script's line, the frame and the text
// that was waited for.
TEST_F(RunnerTest, FailingExpectNamesItsLineAndFrame) {
  std::string script = WriteScript("wait 2\nexpect log \"never said\" within 3\n");
  RunResult r = Run({"--script", script});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("test.cws:2:"), std::string::npos) << r.err;
  // The wait takes 2 frames and the expect may take 3 more, so it gives up at frame 2 + 3 = 5.
  EXPECT_NE(r.err.find("frame 5"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("never said"), std::string::npos);
}

TEST_F(RunnerTest, FrameLimitThatCutsAnExpectShortFails) {
  // Ten seconds of patience is far more than the ten frames the run is given, so the limit ends
  // the run while the expect is still open. That counts as a failed expect, status 1, not as a
  // clean finish.
  std::string script = WriteScript("expect log \"Tick 5\" within 10s\n");
  RunResult r = Run({"--script", script, "--frames", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ended at frame 10"), std::string::npos) << r.err;
}

TEST_F(RunnerTest, BadScriptLinesStopWithFileLineAndReason) {
  // One line the parser must refuse, and a fragment of the message it must give.
  struct Case {
    std::string line;
    std::string reason;
  };
  for (const Case& c :
       {Case{"jump 1 2", "unknown command 'jump'"}, Case{"press 10 abc", "takes a point"},
        Case{"wait -3", "'wait' takes"}, Case{"wait 1.5x", "'wait' takes"},
        Case{"expect log \"unclosed", "unclosed quote"},
        Case{"expect weather sunny", "unknown expectation"},
        Case{"expect log hi within soon", "malformed duration"},
        // Frame counts past the longest run are refused, never wrapped.
        Case{"wait 2147483647", "longer than the longest run"},
        Case{"wait 99999999999999999999", "longer than the longest run"},
        Case{"wait 1e10s", "longer than the longest run"},
        Case{"expect log hi within 1e10s", "longer than the longest run"},
        Case{"wait nans", "'wait' takes"}, Case{"wait infs", "'wait' takes"},
        Case{"wait -0.5s", "'wait' takes"},
        Case{"drag 0 0 9 9 over 61s", "'drag' lasts at most 60 s"},
        // A long word is quoted cut short.
        Case{std::string(5000, 'x'), "'xxxxxxxxxx"}, Case{std::string(5000, 'x'), "(5000 bytes)"},
        Case{"expect " + std::string(3000, 'y'), "(3000 bytes)"}}) {
    std::string script = WriteScript("wait 1\n" + c.line + "\n");
    RunResult r = Run({"--script", script});
    // Status 2 sets a script that can't be read apart from one whose expect failed, which is
    // status 1.
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_NE(r.err.find("test.cws:2: "), std::string::npos) << c.line << " -> " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.line << " -> " << r.err;
    // Holds for the 5000-byte word as well: the message quotes its start and gives its length
    // instead of repeating it all.
    EXPECT_LT(r.err.size(), 300u) << "the message stays short";
  }
}

TEST_F(RunnerTest, OptionsThatMakeNoSenseOrNoRunExitWithTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // The frame cases sit around a limit of 1073741824: 1073741825 is one too many, and 1100000
  // seconds at 1000 frames a second makes 1100000000. The value 1e400 is too big for a double and
  // is refused as a bad number, like nan and inf. The last option is two dashes and 4000 letters,
  // hence 4002 bytes.
  const Case cases[] = {
      {{}, "nothing to run"},
      {{"--seed", "4"}, "nothing to run"},
      {{"--frames", "0"}, "--frames takes 1 or more"},
      {{"--frames", "-5"}, "--frames takes 1 or more"},
      {{"--frames", "1073741825"}, "more than the longest run"},
      {{"--frames", "99999999999999999999999"}, "more than the longest run"},
      {{"--seconds", "1e10"}, "more than the longest run"},
      {{"--seconds", "40000000"}, "more than the longest run"},
      {{"--seconds", "1100000", "--fps", "1000"}, "more than the longest run"},
      {{"--seconds", "0.001"}, "less than one frame"},
      {{"--seconds", "0"}, "less than one frame"},
      {{"--seconds", "nan"}, "bad number 'nan' for --seconds"},
      {{"--seconds", "inf"}, "bad number 'inf' for --seconds"},
      {{"--seconds", "-1"}, "bad number '-1' for --seconds"},
      {{"--seconds", "1e400"}, "bad number '1e400' for --seconds"},
      {{"--fps", "1001", "--frames", "1"}, "(1 to 1000)"},
      {{"--frames", "2", "--seconds", "1"}, "not both"},
      {{"--" + std::string(4000, 'z')}, "(4002 bytes)"},
  };
  for (const Case& c : cases) {
    RunResult r = Run(c.args);
    std::string shown;
    // Cuts each argument to 20 characters, so a failing case can be told apart without printing
    // the 4002-byte option in full.
    for (const auto& a : c.args) shown += a.substr(0, 20) + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << shown << "-> " << r.err;
    EXPECT_EQ(r.out.find("result: ok"), std::string::npos) << shown;
  }
}

// The accepting side of the limits in the test above. At 30 frames a second, 35791394 seconds come
// to 1073741820 frames, four below the limit of 1073741824.
TEST_F(RunnerTest, TheLongestRunAndTheLongestDurationsAreAccepted) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--frames", "1073741824"}, {"--seconds", "35791394"}}) {
    app::RunnerOptions options;
    std::ostringstream err;
    // Here -1 means the options were accepted and a run may start. Only parsing is tested, since
    // playing a billion frames would take far too long.
    EXPECT_EQ(app::ParseOptions(args, options, err), -1) << err.str();
  }

  // The frame limit cuts them short.
  std::string script = WriteScript("wait 1073741824\n");
  // A wait cut off by the frame limit is no failure, so the status is 0. The expect below is cut
  // off in the same way but has not been answered, so it gives 1.
  EXPECT_EQ(Run({"--script", script, "--frames", "3"}).status, 0);
  script = WriteScript("expect log \"never said\" within 1073741s\n");
  RunResult r = Run({"--script", script, "--frames", "3"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ended at frame 3 before this held"), std::string::npos) << r.err;
}

TEST_F(RunnerTest, ScriptFilesThatAreNoScriptsAreRefusedByName) {
  // Writes in binary mode so the bytes reach the disk unchanged, and returns the full path that
  // the error message must repeat.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  };
  // A folder whose name ends like a script's, so the ending alone can't get it accepted.
  std::filesystem::create_directories(dir_ / "folder.cws");
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {(dir_ / "missing.cws").string(), "no such script file"},
      {(dir_ / "folder.cws").string(), "is a folder"},
      {"/dev/null", "is not a regular file"},
      {write("binary.cws", std::string("wait 1\n\x7f"
                                       "ELF\0\0\x01",
                                       14)),
       ":2: not a text script"},
      {write("empty.cws", ""), "holds no commands"},
      {write("comments.cws", "# nothing yet\n\n   \n"), "holds no commands"},
  };
  if (::geteuid() != 0) {  // root reads any file
    std::string locked = write("locked.cws", "wait 1\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    cases.push_back({locked, "can't read the script file"});
  }
  for (const Case& c : cases) {
    RunResult r = Run({"--script", c.path});
    EXPECT_EQ(r.status, 2) << c.path;
    EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.path << " -> " << r.err;
  }
}

TEST_F(RunnerTest, ARunThatDidNothingIsNeverOk) {
  // Input alone, and the script ends before a frame applies it.
  RunResult r = Run({"--script", WriteScript("tap 10 20\n")});
  // The script itself is well formed, yet the run ends with 2, so a script that checks nothing
  // can't pass for a success.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("the run did nothing"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("result: FAILED"), std::string::npos);
  // An expect that holds at once did test something.
  r = Run({"--scene", "Demo", "--script", WriteScript("expect scene Demo\n")});
  EXPECT_EQ(r.status, 0) << r.err;
  // The summary uses the singular for a count of one: "1 line" and "1 expect", against "4 expects"
  // in the demo test.
  EXPECT_NE(r.out.find("1 line, 1 of 1 expect held"), std::string::npos) << r.out;
}

TEST_F(RunnerTest, MissingScriptAndBadOptionsExitWithTwo) {
  EXPECT_EQ(Run({"--script", (dir_ / "missing.cws").string()}).status, 2);
  EXPECT_EQ(Run({"--fps", "0"}).status, 2);
  EXPECT_EQ(Run({"--frames", "ten"}).status, 2);
  EXPECT_EQ(Run({"--bogus"}).status, 2);
  EXPECT_EQ(Run({"--screen", "800"}).status, 2);
  EXPECT_EQ(Run({"--screen", "0x600"}).status, 2);
  EXPECT_EQ(Run({"--dpi", "-3"}).status, 2);
  EXPECT_EQ(Run({"--device-time", "yesterday"}).status, 2);
  // The one good call in this list: the options take well-formed values, so the refusals above
  // come from the values and not from the options themselves.
  EXPECT_EQ(Run({"--handheld", "--screen", "800x600", "--dpi", "300", "--frames", "2"}).status, 0);
  RunResult r = Run({"--scene", "Atlantis", "--frames", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Atlantis"), std::string::npos);
}

TEST_F(RunnerTest, TraceHasOneJsonObjectPerLine) {
  auto trace = dir_ / "trace.jsonl";
  // Slightly more than one second, which leaves room for the "Tick 1" looked for below.
  RunResult r = Run({"--scene", "Demo", "--seconds", "1.1", "--trace", trace.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(trace);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  // The scene record has to come first, before anything that happens in the scene.
  EXPECT_NE(lines[0].find("\"kind\":\"scene\""), std::string::npos) << lines[0];
  bool tick = false;
  // The tick may be on any line, so the result is gathered over all of them and checked once after
  // the loop.
  for (auto& l : lines) tick |= l.find("Tick 1") != std::string::npos;
  EXPECT_TRUE(tick);
}

TEST_F(RunnerTest, FindsTheAssetsWithoutTheVariable) {
  // Out of the checkout the build folder has no assets above it: the runner falls back
  // to the checkout it was built from.
  unsetenv("CLOCKWORLD_ASSETS_DIR");
  // With the variable gone and the current folder moved to the scratch folder, neither can lead to
  // the assets. Both changes last beyond this test for as long as the process runs.
  std::filesystem::current_path(dir_);
  ASSERT_EQ(Run({"--frames", "1"}).status, 0);
  std::string assets = engine::Resources::assetsPath();
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / "audio/aurix_bank.json"))
      << assets;
}

TEST_F(RunnerTest, HelpAndVersion) {
  EXPECT_NE(Run({"--help"}).out.find("--script FILE"), std::string::npos);
  EXPECT_NE(Run({"--version"}).out.find("clockworld"), std::string::npos);
}

TEST_F(RunnerTest, HelpAndABadSceneNameTheScenesInBuildOrder) {
  // Compared as one piece of text, so names, order, grouping and line breaks all have to match.
  // The same list must appear in the help output and in the error for an unknown scene.
  const std::string list =
      "  the game's: TitleScreen_New, LoadingScene, Level1, Level2, Level3, TheEnd, VornBrenna, "
      "VarnIsolde, DemoStart\n  test and developer scenes: Demo, ItemTest, DevTools, KeypadTest\n";
  RunResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find(list), std::string::npos) << help.out;

  RunResult bad = Run({"--scene", "Atlantis", "--frames", "3"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("no scene named 'Atlantis' in the build\n"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find(list), std::string::npos) << bad.err;
  // An unknown scene is caught before the run begins, so all the text goes to the error stream.
  EXPECT_EQ(bad.out, "") << "no run, so no summary";
}

}  // namespace

TEST_F(RunnerTest, SummaryListsRoomsProgressSoundsSavesAndSpeed) {
  // The save has 1927's hub entered, which is what makes the title offer Resume; the tap then
  // leads into that hub.
  std::string script = WriteScript(
      "savefile Brenna=true Level=0 01.Entered=true 01.Dir=0\n"
      "wait 2\n"
      "tap on Resume\n"
      "expect room _01_Hub within 3s\n"
      "wait 1s\n");
  RunResult r = Run({"--scene", "TitleScreen_New", "--script", script});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("rooms entered: _01_Hub\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("progress saved: 1 key (01.Entered)\n"), std::string::npos) << r.out;
  // This check and the next work as a pair: the first rules out a count of zero, the second
  // requires the line to be there at all. Together they ask for at least one post.
  EXPECT_EQ(r.out.find("sound events: 0 posts"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sound events: "), std::string::npos) << r.out;
  // The speed depends on the machine, so only the words after the number are compared.
  EXPECT_NE(r.out.find(" times real time\n"), std::string::npos) << r.out;
}
