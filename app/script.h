#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ScriptRun;

// One line of a script, ticked once per frame before the frame is stepped until it is
// done. Input lines finish at once; waits and expects hold the script.
class ScriptStep {
 public:
  enum class Result { Done, Hold, Fail };
  virtual ~ScriptStep() = default;
  virtual Result Tick(ScriptRun& run) = 0;
  virtual bool isExpect() const { return false; }
  std::string text;  // the line as written
  std::string file;
  int line = 0;
};

// Thrown only while parsing, never in the frame: the runner turns it into exit status 2.
struct ScriptError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string Describe() const;
};

// Splits a line into words; a double-quoted word may hold blanks and \" escapes.
std::vector<std::string> SplitWords(std::string_view line, bool& ok);

// The longest run in frames (about 414 days at 30 fps): frame numbers, waits and
// deadlines stay far from the end of int.
inline constexpr int kMaxFrames = 1 << 30;
// The fastest frame rate the runner takes.
inline constexpr int kMaxFps = 1000;
// The longest duration in seconds: within the longest run at the fastest rate.
inline constexpr double kMaxSeconds = kMaxFrames / kMaxFps;

// Durations are whole frames ("12") or seconds ("1.5s"), at most the longest run.
struct Duration {
  bool seconds = false;
  double value = 0;
  int Frames(int fps) const;
};
enum class DurationParse { Ok, Malformed, TooLong };
DurationParse ParseDuration(std::string_view word, Duration& out);
// Why a duration that parsed as TooLong is refused.
std::string TooLongReason(std::string_view word);
bool ParseFloat(std::string_view word, float& out);
bool ParseDouble(std::string_view word, double& out);

// A word for a message, quoted as written and cut short past a few dozen characters.
std::string Quote(std::string_view text);
// A script line for a message, cut short past a long line's worth.
std::string Shorten(std::string_view text);

// The command table; the engine layers add their own commands.
class ScriptCommands {
 public:
  using Parser = std::function<std::unique_ptr<ScriptStep>(const std::vector<std::string>& words,
                                                           std::string& error)>;
  static void Register(std::string name, Parser parser);
  static const Parser* Find(std::string_view name);
  // "expect KIND ..." lines dispatch on their second word.
  static void RegisterExpect(std::string kind, Parser parser);
  static const Parser* FindExpect(std::string_view kind);
  static void RegisterBuiltins();
};

class Script {
 public:
  // Throws ScriptError naming file:line for an unknown command or a malformed line.
  static Script Parse(std::string_view text, std::string file);
  // Also throws, naming the file, for a folder, a file it can't read, one too large for
  // a script, a binary file or one without a single command.
  static Script Load(const std::string& path);
  static constexpr std::size_t kMaxBytes = 16u << 20;
  std::vector<std::unique_ptr<ScriptStep>> steps;
  std::string file;
};

// What a running script sees of the run.
class ScriptRun {
 public:
  explicit ScriptRun(int fps) : fps_(fps) {}
  int fps() const { return fps_; }
  int frame() const;
  double time() const;
  // Log lines seen so far, and the search cursor that log expects advance.
  std::vector<std::string> log;
  std::size_t logCursor = 0;
  std::size_t expectsHeld = 0;
  // Where "look" writes what the screen shows; null: nowhere (the trace still has it).
  std::ostream* out = nullptr;

 private:
  int fps_;
};

// Expect steps share the timing: hold until the condition holds or the time runs out.
class ExpectStep : public ScriptStep {
 public:
  explicit ExpectStep(Duration within) : within_(within) {}
  Result Tick(ScriptRun& run) final;
  bool isExpect() const final { return true; }

 protected:
  virtual bool Holds(ScriptRun& run) = 0;

 private:
  Duration within_;
  long long deadline_ = -1;  // the frame number; wider than int, so it can't wrap
};

// Reads the optional "within DURATION" tail of an expect; the default is 5 seconds.
bool ParseWithin(const std::vector<std::string>& words, std::size_t from, Duration& out,
                 std::string& error);

}  // namespace app
