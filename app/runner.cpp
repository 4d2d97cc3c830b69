/*
 * Turns the command line into options and plays one run of the game with them, ending in an exit
 * code. ParseOptions refuses bad values and impossible run lengths. RunGame registers commands and
 * scenes, parses the script, opens the trace, then builds the engine and alternates between
 * ticking script steps and stepping fixed frames until the script, the frame limit or a failure
 * ends the loop. Log and trace callbacks count events in RunGame's locals for the closing summary,
 * so they are taken off before those locals go. Exit codes are 0 for success, 1 for a failed
 * script and 2 for a refused or empty run.
 */
#include "app/runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>
#include <set>

#include <fmt/format.h>

#include "app/engine_commands.h"
#include "app/script.h"
#include "app/trace.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/file_writer.h"
#include "engine/resources/resources.h"
#include "engine/screen/screen.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "scenes/dev/editor_tools.h"
#include "scenes/scene_list.h"

namespace app {

namespace {
constexpr const char* kVersion = "clockworld 0.1.0";

bool ParseInt(const std::string& s, long long& out) {
  // from_chars skips no spaces and takes no plus sign, and the end check refuses trailing
  // characters, so 12x fails. A value out of range fails as well and leaves out unchanged.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Digits only, yet past what long long holds: a count far too large, not a typo.
bool IsHugeCount(const std::string& s) {
  // Means too large only for text that ParseInt has already refused; 42 passes this test too.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Plural(std::size_t n, std::string_view one) {
  return fmt::format("{} {}{}", n, one, n == 1 ? "" : "s");
}

// Checks what only the options together say: that the run does something, and that its
// length in frames fits.
int CheckRunLength(const RunnerOptions& o, std::ostream& err) {
  // Returns -1 to go on and 2 to refuse, as ParseOptions does. Help and version need no run
  // length.
  if (o.help || o.version) return -1;
  if (o.frames >= 0 && o.seconds >= 0) {
    err << "clockworld: give --frames or --seconds, not both\n";
    return 2;
  }
  if (o.frames < 0 && o.seconds < 0 && o.script.empty()) {
    err << "clockworld: nothing to run: give --frames N, --seconds S or --script FILE "
           "(--help lists the options)\n";
    return 2;
  }
  if (o.seconds >= 0) {
    // 2.5 seconds at 30 fps are 75 frames, while 0.01 seconds round to 0 and are refused below.
    // The check runs after all options are read, because --fps may follow --seconds. The product
    // stays a double until it is known to fit an int.
    const double frames = std::round(o.seconds * o.fps);
    if (frames > kMaxFrames) {
      err << fmt::format(
          "clockworld: --seconds {} at {} fps is more than the longest run ({} frames)\n",
          o.seconds, o.fps, kMaxFrames);
      return 2;
    }
    if (frames < 1) {
      err << fmt::format("clockworld: --seconds {} at {} fps is less than one frame\n", o.seconds,
                         o.fps);
      return 2;
    }
  }
  return -1;
}

// The commands of "--script -", read a line at a time when the script has run out. A
// refused line is reported and skipped (a person retypes it); the run's status counts it.
class StdinCommands {
 public:
  StdinCommands(std::istream& in, std::ostream* prompt) : in_(in), prompt_(prompt) {}
  bool ended() const { return ended_; }
  std::size_t refused() const { return refused_; }

  void ReadInto(Script& script, std::ostream& err) {
    if (prompt_) *prompt_ << "> " << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
      ended_ = true;
      return;
    }
    // Refused and blank lines count too, so the number matches what was typed.
    ++number_;
    try {
      // Each line is parsed as a script of its own, with a numbering of its own, so its steps get
      // the true number before they join the run's script. Parse throws before anything is pushed,
      // so a refused line adds no step.
      Script one = Script::Parse(line, "-");
      for (auto& step : one.steps) {
        step->line = number_;
        script.steps.push_back(std::move(step));
      }
    } catch (const ScriptError& e) {
      ++refused_;
      err << "-:" << number_ << ": " << e.reason << " (line skipped)\n";
    }
  }

 private:
  std::istream& in_;
  std::ostream* prompt_;
  bool ended_ = false;
  int number_ = 0;
  std::size_t refused_ = 0;
};

// The scenes of the build for --help and a bad --scene: the game's in build order, then
// the test and developer scenes.
std::string SceneList() {
  std::string game, test;
  // When the name is not in the build, the index is negative and every scene goes with the game's.
  // The local string game does not hide the namespace here: a name before :: is looked up only
  // among namespaces, types and templates.
  const int first = engine::SceneManager::BuildIndexOf(game::kFirstTestScene);
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
    std::string& to = first >= 0 && i >= first ? test : game;
    to += (to.empty() ? "" : ", ") + engine::SceneManager::NameOfBuildIndex(i);
  }
  return "scenes of the build (--scene NAME), in build order:\n  the game's: " + game +
         "\n  test and developer scenes: " + (test.empty() ? "none" : test) + "\n";
}

}  // namespace

static_assert(kMaxFrames == 1073741824, "the usage text and the README name the longest run");

std::string Usage() {
  return "usage: clockworld [options]   (a run needs --frames, --seconds or --script)\n"
         "  --scene NAME     start in this scene (default: build index 0; listed below)\n"
         "  --script FILE    play the input script FILE and check its expects; without\n"
         "                   --frames or --seconds the run ends with the script; '-' reads\n"
         "                   the commands from standard input as the run goes (play by\n"
         "                   hand: type 'look' to see the screen)\n"
         "  --frames N       stop after N frames (1 to 1073741824)\n"
         "  --seconds S      stop after S seconds of game time\n"
         "  --fps N          frames per second of the fixed frame step (default 30)\n"
         "  --seed N         seed of the engine's random generator (default 0)\n"
         "  --data-dir DIR   folder for the save file and preferences (default:\n"
         "                   CLOCKWORLD_DATA_DIR, $XDG_DATA_HOME/clockworld or\n"
         "                   ~/.local/share/clockworld)\n"
         "  --trace FILE     write the trace as JSON lines to FILE ('-' for stdout)\n"
         "  --handheld       run as on a phone (platform, screen size and dpi)\n"
         "  --editor         run as the editor would: editor-only shortcuts act\n"
         "  --screen WxH     screen size in pixels\n"
         "  --dpi N          screen dots per inch\n"
         "  --device-time T  the device's local time, \"YYYY-MM-DD HH:MM:SS\"\n"
         "  --verbose        echo the log to standard error, developers' debug lines too\n"
         "  --help, --version\n";
}

int ParseOptions(const std::vector<std::string>& args, RunnerOptions& o, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Bound before value() moves i on, so the messages still name the option and not its value.
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        err << "clockworld: " << a << " needs a value\n";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad option later in the line is still refused.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--device-time") {
      if (!value(o.deviceTime)) return 2;
      if (!engine::DeviceDateTime::Parse(o.deviceTime)) {
        err << "clockworld: bad device time " << Quote(o.deviceTime) << " (YYYY-MM-DD HH:MM:SS)\n";
        return 2;
      }
    } else if (a == "--handheld") {
      o.handheld = true;
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--screen") {
      if (!value(v)) return 2;
      long long w = 0, h = 0;
      // 1280x720 splits at the first x; x720 and 1280x fail because ParseInt refuses empty text.
      // The upper bound keeps both sides within an int.
      std::size_t x = v.find('x');
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
          w < 1 || h < 1 || w > 100000 || h > 100000) {
        err << "clockworld: bad screen size " << Quote(v) << " (WIDTHxHEIGHT)\n";
        return 2;
      }
      o.screenWidth = static_cast<int>(w);
      o.screenHeight = static_cast<int>(h);
    } else if (a == "--dpi") {
      if (!value(v)) return 2;
      if (!ParseFloat(v, o.dpi) || o.dpi <= 0) {
        err << "clockworld: bad number " << Quote(v) << " for --dpi\n";
        return 2;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return 2;
    } else if (a == "--script") {
      if (!value(o.script)) return 2;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return 2;
    } else if (a == "--trace") {
      if (!value(o.trace)) return 2;
    } else if (a == "--frames" || a == "--fps" || a == "--seed") {
      if (!value(v)) return 2;
      const bool parsed = ParseInt(v, n);
      // This test comes first so that a count too large, even one past long long, gets the message
      // about the longest run and not the one about a bad number.
      if (a == "--frames" && ((parsed && n > kMaxFrames) || (!parsed && IsHugeCount(v)))) {
        err << fmt::format("clockworld: --frames {} is more than the longest run ({} frames)\n",
                           Quote(v), kMaxFrames);
        return 2;
      }
      if (a == "--frames" && parsed && n < 1) {
        err << "clockworld: --frames takes 1 or more: a run of no frames tests nothing\n";
        return 2;
      }
      // After this test the casts below lose nothing: the seed fits 32 unsigned bits, and a frame
      // count is at most kMaxFrames.
      if (!parsed || n < 0 || (a == "--fps" && (n < 1 || n > kMaxFps)) || n > 0xffffffffLL) {
        err << "clockworld: bad number " << Quote(v) << " for " << a
            << (a == "--fps" ? fmt::format(" (1 to {})", kMaxFps) : "") << "\n";
        return 2;
      }
      if (a == "--frames")
        o.frames = static_cast<int>(n);
      else if (a == "--fps")
        o.fps = static_cast<int>(n);
      else
        o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--seconds") {
      if (!value(v)) return 2;
      double s = 0;
      if (!ParseDouble(v, s) || s < 0) {
        err << "clockworld: bad number " << Quote(v)
            << " for --seconds (seconds of game time, like 2.5)\n";
        return 2;
      }
      o.seconds = s;
    } else {
      err << "clockworld: unknown option " << Quote(a) << "\n" << Usage();
      return 2;
    }
  }
  return CheckRunLength(o, err);
}

int RunGame(const RunnerOptions& o, std::ostream& out, std::ostream& err) {
  if (o.help) {
    // SceneList reads the build's scenes, so they are registered first even though nothing runs.
    game::RegisterScenes();
    out << Usage() << SceneList();
    return 0;
  }
  if (o.version) {
    out << kVersion << "\n";
    return 0;
  }
  engine::Resources::SetFallbackAssetsPath(CLOCKWORLD_SOURCE_ASSETS_DIR);
  // Commands and scenes are registered before Script::Load, because parsing a line needs its
  // command and the scene command checks its name against the build.
  ScriptCommands::RegisterBuiltins();
  RegisterInputCommands();
  RegisterAudioCommands();
  RegisterSceneCommands();
  RegisterLookCommands();
  RegisterGameCommands();
  RegisterMonkeyCommands();
  game::RegisterScenes();
  game::RegisterScriptCommands();
  if (!o.scene.empty() && engine::SceneManager::BuildIndexOf(o.scene) < 0) {
    err << "clockworld: no scene named " << Quote(o.scene) << " in the build\n" << SceneList();
    return 2;
  }

  Script script;
  const bool fromInput = o.script == "-";
  if (fromInput) {
    script.file = "-";
  } else if (!o.script.empty()) {
    try {
      script = Script::Load(o.script);
    } catch (const ScriptError& e) {
      err << e.Describe() << "\n";
      return 2;
    }
  }
  // The final 1 replaces a value already in the environment, so the option wins over it. It is set
  // before the engine is created.
  if (!o.dataDir.empty()) setenv("CLOCKWORLD_DATA_DIR", o.dataDir.c_str(), 1);

  // Declared outside the engine's block, as are the counters below, because the callbacks hold
  // references to them. Opening it here makes an unwritable path end the run before any frame.
  TraceWriter trace;
  if (!o.trace.empty() && !trace.Open(o.trace)) {
    err << "clockworld: can't write the trace to '" << o.trace << "'\n";
    return 2;
  }

  ScriptRun run(o.fps);
  run.out = &out;
  StdinCommands stdinCommands(o.input ? *o.input : std::cin, o.prompt ? &err : nullptr);
  std::map<std::string, int, std::less<>> sceneLoads;
  // For the summary: rooms in the order entered, sound posts, save writes.
  std::vector<std::string> roomsEntered;
  std::set<std::string, std::less<>> soundKinds;
  std::size_t soundPosts = 0, saveWrites = 0;
  std::size_t warnings = 0, errors = 0;
  int exitCode = 0;
  std::string failure;
  {
    engine::Engine engine;
    engine::Random::InitState(static_cast<int>(o.seed));
    engine::Application::SetIsEditor(o.editor);
    game::InstallEditorTools();  // the debug canvas and the free camera, editor runs only
    if (o.handheld) {
      engine::Application::SetPlatform(engine::RuntimePlatform::Android);
      engine::Screen::UseHandheldDefaults();
    } else {
      engine::Screen::UseDesktopDefaults();
    }
    if (auto now = engine::DeviceDateTime::Parse(o.deviceTime)) engine::DeviceClock::Set(*now);
    // Explicit sizes come after the defaults of the chosen platform, which would otherwise
    // overwrite them.
    if (o.screenWidth > 0) engine::Screen::SetResolution(o.screenWidth, o.screenHeight);
    if (o.dpi > 0) engine::Screen::SetDpi(o.dpi);
    engine::Debug::SetEcho(o.verbose);
    engine::Debug::SetDebugMessages(o.verbose);
    int logListener = engine::Debug::AddListener([&](const engine::LogEntry& e) {
      run.log.push_back(e.message);
      if (e.type == engine::LogType::Warning) ++warnings;
      if (e.type == engine::LogType::Error) ++errors;
      if (engine::Trace::enabled()) {
        engine::Trace::Emit("log",
                            {{"level", engine::LogTypeName(e.type)}, {"message", e.message}});
      }
    });
    // Counted by name, not from the trace's events: the game builds those only for a
    // trace file (each would cost it allocations, a save a second among them).
    if (o.summaryCounts || !o.trace.empty()) {
      engine::Trace::SetCounter([&](std::string_view kind, std::string_view name) {
        if (kind == "scene") {
          auto it = sceneLoads.find(name);
          if (it == sceneLoads.end()) it = sceneLoads.emplace(std::string(name), 0).first;
          ++it->second;
        } else if (kind == "event") {
          ++soundPosts;
          if (soundKinds.find(name) == soundKinds.end()) soundKinds.emplace(name);
        } else if (kind == "save") {
          ++saveWrites;
        }
      });
    }
    if (!o.trace.empty()) {
      engine::Trace::SetSink(
          [&](std::string_view kind, const nlohmann::json& fields) { trace.Write(kind, fields); });
    }

    std::string start = o.scene.empty() ? engine::SceneManager::NameOfBuildIndex(0) : o.scene;
    if (engine::SceneManager::BuildIndexOf(start) < 0) {
      err << "clockworld: no scene named '" << start << "' in the build\n";
      // The loop below is skipped, but the summary and the clean-up still run.
      exitCode = 2;
    } else {
      engine::SceneManager::LoadScene(start);
      // LoadScene only asks for the load. Applying it here gives the first script step a loaded
      // scene before any frame has run.
      engine.ApplyPendingLoads();
    }

    // Each frame advances by this fixed step, so game time depends on the frame count and not on
    // the machine's speed.
    const float dt = 1.0f / static_cast<float>(o.fps);
    // A limited run goes on to its limit after the script ends; an unlimited one stops with the
    // script. The limit in seconds is clamped as a double, before the cast, so a large o.seconds
    // cannot overflow the int.
    const bool limited = o.frames >= 0 || o.seconds >= 0;
    // ParseOptions keeps both within the longest run; a script alone stops there too.
    const int frameLimit =
        o.frames >= 0 ? std::min(o.frames, kMaxFrames)
        : o.seconds >= 0
            ? static_cast<int>(std::min<double>(std::round(o.seconds * o.fps), kMaxFrames))
            : kMaxFrames;
    // Steps before this index are done. An index stays good when typed commands make the vector
    // grow.
    std::size_t cursor = 0;
    int framesRun = 0;
    game::Room::Name lastRoom = game::Room::Name::None;
    // Only for the speed line of the summary; the game never sees it.
    const auto wallStart = std::chrono::steady_clock::now();
    while (exitCode == 0) {
      // Run the script's lines until one holds.
      while (cursor < script.steps.size()) {
        ScriptStep& step = *script.steps[cursor];
        // Finished steps follow one another within the same frame; Hold leaves the cursor in
        // place, and the same step is ticked again after the next frame.
        ScriptStep::Result r = step.Tick(run);
        if (r == ScriptStep::Result::Hold) break;
        if (r == ScriptStep::Result::Fail) {
          failure = fmt::format("{}:{}: expectation failed at frame {}: {}", step.file, step.line,
                                engine::Time::frameCount(), Shorten(step.text));
          exitCode = 1;
          break;
        }
        ++cursor;
      }
      if (exitCode) break;
      // Typed commands come one line at a time: the frames wait for the next.
      if (fromInput && cursor >= script.steps.size() && !stdinCommands.ended()) {
        // Shows the last command's output before waiting for the next one. The continue then ticks
        // the new step before another frame runs.
        out << std::flush;
        stdinCommands.ReadInto(script, err);
        continue;
      }
      bool scriptDone = cursor >= script.steps.size();
      if (!limited && scriptDone) break;
      // Checked after the script's turn, so with --frames 10 the steps still see the state left by
      // the tenth frame.
      if (framesRun >= frameLimit) {
        // A step still waiting fails the run if it is an expect. Another kind of step may be cut
        // short by --frames or --seconds, but not in a script-only run, where the script's end was
        // the goal.
        if (!scriptDone && (script.steps[cursor]->isExpect() || !limited)) {
          ScriptStep& step = *script.steps[cursor];
          failure = fmt::format("{}:{}: the run ended at frame {} before this {}: {}", step.file,
                                step.line, engine::Time::frameCount(),
                                step.isExpect() ? "held" : "ended", Shorten(step.text));
          exitCode = 1;
        }
        break;
      }
      // beforeFrame gets the number of frames already run, 0 at first; afterFrame counts the one
      // just made, 1 at first.
      if (o.beforeFrame) o.beforeFrame(framesRun);
      engine.Step(dt);
      ++framesRun;
      if (o.afterFrame) o.afterFrame(framesRun);
      // Sampled once a frame. A room held for ten frames is listed once, and entering it again
      // after None or another room lists it again.
      const game::Room::Name room = game::RoomManager::ActiveRoom();
      if (room != lastRoom && room != game::Room::Name::None)
        roomsEntered.emplace_back(game::Room::ToString(room));
      lastRoom = room;
    }

    // The run's end waits for the saves on their way to the disk (a failure is logged).
    engine::FileWriter::Flush();

    // Only a run that is otherwise good gets this status; a failed expect keeps its 1 and its own
    // message.
    if (exitCode == 0 && stdinCommands.refused() > 0) {
      failure = fmt::format("clockworld: {} of standard input refused",
                            Plural(stdinCommands.refused(), "line"));
      exitCode = 2;
    }
    // A run that stepped no frame and held no expect tested nothing: never "ok".
    if (exitCode == 0 && framesRun == 0 && run.expectsHeld == 0) {
      failure = "clockworld: the run did nothing: no frame ran and no expect held";
      exitCode = 2;
    }

    out << fmt::format("clockworld: scene '{}', {} ({:.2f} s at {} fps), seed {}\n", start,
                       Plural(static_cast<std::size_t>(engine::Time::frameCount()), "frame"),
                       engine::Time::timeAsDouble(), o.fps, o.seed);
    std::string loaded;
    for (auto& [name, count] : sceneLoads) {
      loaded += (loaded.empty() ? "" : ", ") + name + (count > 1 ? fmt::format(" x{}", count) : "");
    }
    out << "scenes loaded: " << (loaded.empty() ? "none" : loaded) << "\n";
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::string rooms;
    for (const std::string& r : roomsEntered) rooms += (rooms.empty() ? "" : ", ") + r;
    out << "rooms entered: " << (rooms.empty() ? "none" : rooms) << "\n";
    // Progress keys are a level's number, a dot and a name ("01.SteamMachine").
    std::string progress;
    std::size_t progressCount = 0;
    for (const auto& [key, value] : game::SaveSystem::saveBools()) {
      // The length is tested first so that key[2] exists, and at least one character must follow
      // the dot. The cast is needed because isdigit is undefined for negative char values.
      if (!value || key.size() < 4 || !std::isdigit(static_cast<unsigned char>(key[0])) ||
          key[2] != '.')
        continue;
      progress += (progress.empty() ? "" : ", ") + key;
      ++progressCount;
    }
    out << fmt::format("progress saved: {}{}\n", Plural(progressCount, "key"),
                       progress.empty() ? "" : " (" + progress + ")");
    out << fmt::format("sound events: {} ({} different), save writes: {}\n",
                       Plural(soundPosts, "post"), soundKinds.size(), saveWrites);
    out << fmt::format("speed: {:.2f} s of game time in {:.3f} s, {:.0f} times real time\n",
                       engine::Time::timeAsDouble(), wall,
                       wall > 0 ? engine::Time::timeAsDouble() / wall : 0.0);
    out << fmt::format("log: {} ({}, {})\n", Plural(run.log.size(), "line"),
                       Plural(warnings, "warning"), Plural(errors, "error"));
    std::size_t expects = 0;
    // Counts steps the run did not reach as well, so this total can exceed the number held.
    for (auto& s : script.steps) expects += s->isExpect() ? 1 : 0;
    if (!o.script.empty()) {
      out << fmt::format("script {}: {}, {} of {} held\n", o.script,
                         Plural(script.steps.size(), "line"), run.expectsHeld,
                         Plural(expects, "expect"));
    }
    if (!o.trace.empty()) {
      out << fmt::format("trace: {} to {}\n", Plural(trace.lines(), "line"), o.trace);
    }
    // The callbacks refer to this call's locals but are registered outside it, so they are taken
    // off before it returns; an event after that would write through dangling references. The echo
    // switches go back to off for the next run.
    engine::Trace::SetSink({});
    engine::Trace::SetCounter({});
    engine::Debug::RemoveListener(logListener);
    engine::Debug::SetEcho(false);
    engine::Debug::SetDebugMessages(false);
  }
  // Empty when the run was good or when the message was already written, as for a missing start
  // scene.
  if (!failure.empty()) err << failure << "\n";
  out << (exitCode == 0 ? "result: ok\n" : "result: FAILED\n");
  return exitCode;
}

}  // namespace app
