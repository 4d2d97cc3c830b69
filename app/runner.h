#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
  std::string scene;   // empty: build index 0
  std::string script;  // empty: no script; "-": commands read from `input` as the run goes
  // Where "--script -" reads its commands (null: standard input), and whether to prompt
  // for each on standard error (a person at a terminal).
  std::istream* input = nullptr;
  bool prompt = false;
  // Stop after this many frames (-1: not given), or after this much game time (-1: not
  // given); with neither, when the script ends. ParseOptions keeps both within kMaxFrames
  // and refuses a run with no length and no script.
  int frames = -1;
  double seconds = -1;
  int fps = 30;  // 1 to kMaxFps
  std::uint32_t seed = 0;
  std::string dataDir;    // empty: the default persistent data folder
  std::string trace;      // empty: none; "-": standard output
  bool verbose = false;   // echo the log to standard error
  bool handheld = false;  // a phone: handheld platform, screen and dpi
  bool editor = false;    // act as the editor would (Application::isEditor)
  int screenWidth = 0;    // 0: the platform's default
  int screenHeight = 0;
  float dpi = 0;  // 0: the platform's default
  // The device's local date and time ("YYYY-MM-DD HH:MM:SS"); a fixed default keeps
  // runs repeatable.
  std::string deviceTime = "2026-06-01 12:00:00";
  bool help = false;
  bool version = false;
  // The summary's counts of scene loads, sound posts and save writes, told by name (an
  // allocation for a name new to the run); a benchmark turns them off.
  bool summaryCounts = true;
  // Benchmarks only: called right before and right after every stepped frame (the script's
  // own work between frames falls outside), with the frames run so far.
  std::function<void(int)> beforeFrame, afterFrame;
};

// Parses the command line. Returns -1 to go on, else the exit status (with the reason
// written to err).
int ParseOptions(const std::vector<std::string>& args, RunnerOptions& options, std::ostream& err);
std::string Usage();

// Runs the game headless: loads the scene, steps frames at the fixed rate, feeds the
// script's input and checks its expectations. Exit status: 0 when every expect held,
// 1 naming the failing expect and its frame, 2 for a bad script or option, or for a run
// that did nothing (no frame and no expect).
int RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
