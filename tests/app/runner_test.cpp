#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "engine/resources/resources.h"
#include "tests/support/scratch_folder.h"

namespace {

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

  std::string WriteScript(const std::string& text) {
    auto path = dir_ / "test.cws";
    std::ofstream(path) << text;
    return path.string();
  }

  RunResult Run(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(dir_.string());
    app::RunnerOptions options;
    std::ostringstream out, err;
    int status = app::ParseOptions(args, options, err);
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
  RunResult r = Run({"--script", script});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("4 of 4 expects held"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("result: ok"), std::string::npos);
}

TEST_F(RunnerTest, FailingExpectNamesItsLineAndFrame) {
  std::string script = WriteScript("wait 2\nexpect log \"never said\" within 3\n");
  RunResult r = Run({"--script", script});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("test.cws:2:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("frame 5"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("never said"), std::string::npos);
}

TEST_F(RunnerTest, FrameLimitThatCutsAnExpectShortFails) {
  std::string script = WriteScript("expect log \"Tick 5\" within 10s\n");
  RunResult r = Run({"--script", script, "--frames", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ended at frame 10"), std::string::npos) << r.err;
}

TEST_F(RunnerTest, BadScriptLinesStopWithFileLineAndReason) {
  struct Case {
    std::string line;
    std::string reason;
  };
  for (const Case& c :
       {Case{"jump 1 2", "unknown command 'jump'"}, Case{"press 10 abc", "takes a point"},
        Case{"wait -3", "'wait' takes"}, Case{"wait 1.5x", "'wait' takes"},
        Case{"expect log \"unclosed", "unclosed quote"},
        Case{"expect weather sunny", "unknown expectation"},
        Case{"expect log hi within soon", "malformed duration"}}) {
    std::string script = WriteScript("wait 1\n" + c.line + "\n");
    RunResult r = Run({"--script", script});
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_NE(r.err.find("test.cws:2: "), std::string::npos) << c.line << " -> " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.line << " -> " << r.err;
  }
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
  EXPECT_EQ(Run({"--handheld", "--screen", "800x600", "--dpi", "300", "--frames", "2"}).status, 0);
  RunResult r = Run({"--scene", "Atlantis", "--frames", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Atlantis"), std::string::npos);
}

TEST_F(RunnerTest, TraceHasOneJsonObjectPerLine) {
  auto trace = dir_ / "trace.jsonl";
  RunResult r = Run({"--seconds", "1.1", "--trace", trace.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(trace);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("\"kind\":\"scene\""), std::string::npos) << lines[0];
  bool tick = false;
  for (auto& l : lines) tick |= l.find("Tick 1") != std::string::npos;
  EXPECT_TRUE(tick);
}

TEST_F(RunnerTest, FindsTheAssetsWithoutTheVariable) {
  // Out of the checkout the build folder has no assets above it: the runner falls back
  // to the checkout it was built from.
  unsetenv("CLOCKWORLD_ASSETS_DIR");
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

}  // namespace
