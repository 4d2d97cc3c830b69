/*
 * Turns script text into steps and defines the steps that drive and check a run. Load vets a file
 * and passes its text to Parse, which splits each line into words, finds the first word in a
 * command table and lets that command's parser build the step. Lines starting with "expect" go on
 * to a second table, keyed by their second word. Both tables are shared by the whole process and
 * must be filled before Parse runs. The first bad line throws, so no partly parsed script is
 * returned. Once running, steps share a ScriptRun, whose log cursor and count of held expects they
 * advance.
 */
#include "app/script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace app {

std::string ScriptError::Describe() const {
  // Line 0: the file as a whole.
  return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
}

namespace {

// Where to cut a text to about `shown` bytes, never inside a UTF-8 sequence.
std::size_t CutAt(std::string_view text, std::size_t shown) {
  if (text.size() <= shown) return text.size();
  // text[cut] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut moves
  // back, so a two-byte character at bytes 39 and 40 is left out whole and the cut lands on 39.
  std::size_t cut = shown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::string LengthNote(std::string_view text) { return fmt::format("... ({} bytes)", text.size()); }

}  // namespace

std::string Quote(std::string_view text) {
  const std::size_t cut = CutAt(text, 40);
  std::string quoted = "'" + std::string(text.substr(0, cut)) + "'";
  // A cut at the full size means nothing was dropped. Otherwise the note, which gives the length
  // of the whole text, stands outside the closing quote.
  return cut == text.size() ? quoted : quoted + LengthNote(text);
}

std::string Shorten(std::string_view text) {
  const std::size_t cut = CutAt(text, 120);
  std::string out(text.substr(0, cut));
  return cut == text.size() ? out : out + LengthNote(text);
}

std::vector<std::string> SplitWords(std::string_view line, bool& ok) {
  ok = true;
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // '#' starts a comment only where a word could start: "a #b" yields just a, but "a#b" is one
    // word.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    // A quote is special only at the start of a word. An empty pair still yields an empty word,
    // and text right after the closing quote starts a new word even without a blank between.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // The character after a backslash is taken as it stands, so an escaped quote doesn't close
        // the word and \n is a plain n.
        if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      // The partial word is still returned; only ok tells the caller to refuse the line.
      if (!closed) ok = false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The whole word must be a number: "12px" stops at the p and is refused. from_chars ignores the
// locale but accepts "inf" and "nan", which the isfinite test turns away.
bool ParseFloat(std::string_view w, float& out) {
  if (w.empty()) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

bool ParseDouble(std::string_view w, double& out) {
  if (w.empty()) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

// A trailing 's' selects seconds, where fractions are allowed; without it only a whole number will
// do, so "1.5" is malformed. A refused word leaves out at zero frames, because it is filled only
// on success.
DurationParse ParseDuration(std::string_view w, Duration& out) {
  out = {};
  if (!w.empty() && w.back() == 's') {
    double v;
    if (!ParseDouble(w.substr(0, w.size() - 1), v) || v < 0) return DurationParse::Malformed;
    if (v > kMaxSeconds) return DurationParse::TooLong;
    out.seconds = true;
    out.value = v;
    return DurationParse::Ok;
  }
  long long frames = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), frames);
  // This comes before the range test because from_chars consumes all the digits even when the
  // number overflows: a huge number is TooLong, but the same digits followed by a letter are
  // Malformed.
  if (w.empty() || p != w.data() + w.size()) return DurationParse::Malformed;
  if (ec == std::errc::result_out_of_range) return DurationParse::TooLong;
  if (ec != std::errc() || frames < 0) return DurationParse::Malformed;
  if (frames > kMaxFrames) return DurationParse::TooLong;
  out.value = static_cast<double>(frames);
  return DurationParse::Ok;
}

std::string TooLongReason(std::string_view w) {
  return fmt::format("duration {} is longer than the longest run ({} frames, or {:.0f} s)",
                     Quote(w), kMaxFrames, kMaxSeconds);
}

// Seconds round up, so 0.05s at 30 fps (1.5 frames) becomes 2. The small subtraction absorbs
// floating-point error: 0.07 * 100 comes out just above 7 and would otherwise cost an eighth
// frame.
int Duration::Frames(int fps) const {
  // Bounded at parsing: at most kMaxSeconds at kMaxFps, so the product fits.
  return seconds ? static_cast<int>(std::ceil(value * fps - 1e-9)) : static_cast<int>(value);
}

// Both read the engine's global clock, so a ScriptRun keeps no time of its own.
int ScriptRun::frame() const { return engine::Time::frameCount(); }
double ScriptRun::time() const { return engine::Time::timeAsDouble(); }

ScriptStep::Result ExpectStep::Tick(ScriptRun& run) {
  // The clock starts at the first tick, not at parsing, since earlier steps decide when this one
  // is reached. First ticked at frame 100, "within 12" gives deadline 112.
  if (deadline_ < 0) deadline_ = static_cast<long long>(run.frame()) + within_.Frames(run.fps());
  // The condition is tested before the deadline, so it can still pass on the deadline frame
  // itself, and a zero duration gets exactly one test.
  if (Holds(run)) {
    ++run.expectsHeld;
    return Result::Done;
  }
  return run.frame() >= deadline_ ? Result::Fail : Result::Hold;
}

bool ParseWithin(const std::vector<std::string>& w, std::size_t from, Duration& out,
                 std::string& error) {
  // `from` is the index just past the expectation's own words. If the line ends there, this
  // default stands; otherwise ParseDuration overwrites it.
  out = Duration{true, 5.0};
  if (w.size() == from) return true;
  if (w.size() != from + 2 || w[from] != "within") {
    error = "expected 'within DURATION' after the expectation";
    return false;
  }
  switch (ParseDuration(w[from + 1], out)) {
    case DurationParse::Ok:
      return true;
    case DurationParse::TooLong:
      error = TooLongReason(w[from + 1]);
      return false;
    case DurationParse::Malformed:
      break;
  }
  error = "malformed duration " + Quote(w[from + 1]) + " (frames like 12 or seconds like 1.5s)";
  return false;
}

namespace {

// A local static is built on first use, so registration works even during static initialization in
// another source file. std::less<> lets find take a string_view without building a string.
std::map<std::string, ScriptCommands::Parser, std::less<>>& Commands() {
  static std::map<std::string, ScriptCommands::Parser, std::less<>> m;
  return m;
}
std::map<std::string, ScriptCommands::Parser, std::less<>>& Expects() {
  static std::map<std::string, ScriptCommands::Parser, std::less<>> m;
  return m;
}

// Runs a stored action once and finishes in the same tick. The command parsers use it to put off
// input until the script reaches the line.
class FnStep final : public ScriptStep {
 public:
  explicit FnStep(std::function<void()> fn) : fn_(std::move(fn)) {}
  Result Tick(ScriptRun&) override {
    fn_();
    return Result::Done;
  }

 private:
  std::function<void()> fn_;
};

// Fixes its end frame on the first tick: "wait 12" first ticked at frame 100 is done at frame 112,
// and "wait 0" is done at once.
class WaitStep final : public ScriptStep {
 public:
  explicit WaitStep(Duration d) : d_(d) {}
  Result Tick(ScriptRun& run) override {
    if (until_ < 0) until_ = static_cast<long long>(run.frame()) + d_.Frames(run.fps());
    return run.frame() >= until_ ? Result::Done : Result::Hold;
  }

 private:
  Duration d_;
  long long until_ = -1;  // the frame number; wider than int, so it can't wrap
};

// Looks for the text anywhere in a log line, starting at the shared cursor. A match moves the
// cursor past that line, so one line can't satisfy two expects, and lines skipped on the way are
// out of reach for later ones. Without a match the cursor stays put.
class ExpectLog final : public ExpectStep {
 public:
  ExpectLog(std::string text, Duration d) : ExpectStep(d), text_(std::move(text)) {}
  bool Holds(ScriptRun& run) override {
    for (std::size_t i = run.logCursor; i < run.log.size(); ++i) {
      if (run.log[i].find(text_) != std::string::npos) {
        run.logCursor = i + 1;
        return true;
      }
    }
    return false;
  }

 private:
  std::string text_;
};

// Needs the exact name; while no scene is active the condition simply doesn't hold.
class ExpectScene final : public ExpectStep {
 public:
  ExpectScene(std::string name, Duration d) : ExpectStep(d), name_(std::move(name)) {}
  bool Holds(ScriptRun&) override {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == name_;
  }

 private:
  std::string name_;
};

// Exactly two numbers must follow from index `at`, so extra words are refused too. On failure p
// may be half written, and callers must drop it.
bool Point(const std::vector<std::string>& w, std::size_t at, engine::Vector2& p,
           std::string& error) {
  if (w.size() != at + 2 || !ParseFloat(w[at], p.x) || !ParseFloat(w[at + 1], p.y)) {
    error = Quote(w[0]) + " takes a point: X Y in pixels";
    return false;
  }
  return true;
}

std::unique_ptr<ScriptStep> Fn(std::function<void()> f) {
  return std::make_unique<FnStep>(std::move(f));
}

}  // namespace

void ScriptCommands::Register(std::string name, Parser parser) {
  // Registering a name again replaces its parser.
  Commands()[std::move(name)] = std::move(parser);
}
const ScriptCommands::Parser* ScriptCommands::Find(std::string_view name) {
  // The pointer stays valid as more commands are added, because map nodes don't move.
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}
void ScriptCommands::RegisterExpect(std::string kind, Parser parser) {
  Expects()[std::move(kind)] = std::move(parser);
}
const ScriptCommands::Parser* ScriptCommands::FindExpect(std::string_view kind) {
  auto it = Expects().find(kind);
  return it == Expects().end() ? nullptr : &it->second;
}

// Each parser checks its words and returns a step, or null with the reason in error. Input is sent
// only when the step is ticked, so the lambdas capture copies: the word list is gone by then.
void ScriptCommands::RegisterBuiltins() {
  using W = std::vector<std::string>;
  Register("wait", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    Duration d;
    const DurationParse parsed = w.size() == 2 ? ParseDuration(w[1], d) : DurationParse::Malformed;
    if (parsed == DurationParse::TooLong) {
      error = "'wait' " + TooLongReason(w[1]);
      return nullptr;
    }
    if (parsed != DurationParse::Ok) {
      error = "'wait' takes frames (12) or seconds (1.5s)";
      return nullptr;
    }
    return std::make_unique<WaitStep>(d);
  });
  Register("press", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    engine::Vector2 p;
    if (!Point(w, 1, p, error)) return nullptr;
    return Fn([p] { engine::InputDriver::Press(p); });
  });
  Register("move", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    engine::Vector2 p;
    if (!Point(w, 1, p, error)) return nullptr;
    return Fn([p] { engine::InputDriver::Move(p); });
  });
  Register("release", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    if (w.size() == 1) return Fn([] { engine::InputDriver::Release(); });
    engine::Vector2 p;
    if (!Point(w, 1, p, error)) return nullptr;
    return Fn([p] { engine::InputDriver::Release(p); });
  });
  Register("tap", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    engine::Vector2 p;
    if (!Point(w, 1, p, error)) return nullptr;
    return Fn([p] { engine::InputDriver::Tap(p); });
  });
  Register("key", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    // A misspelt key would press nothing and pass.
    const bool upDown = w.size() == 3 && (w[1] == "down" || w[1] == "up");
    // w.back() exists even for a bare "key", since w[0] is the command. The size test below keeps
    // that case from being looked up as a key.
    const std::string& name = upDown ? w[2] : w.back();
    if ((w.size() == 2 || upDown) && engine::KeyFromName(name) == engine::KeyCode::None) {
      error = Quote(name) + " is not a key name (like Escape, Space, Return, A, F1, Alpha1)";
      return nullptr;
    }
    if (w.size() == 2) {
      std::string k = w[1];
      return Fn([k] { engine::InputDriver::Key(k); });
    }
    if (w.size() == 3 && (w[1] == "down" || w[1] == "up")) {
      std::string k = w[2];
      bool down = w[1] == "down";
      return Fn(
          [k, down] { down ? engine::InputDriver::KeyDown(k) : engine::InputDriver::KeyUp(k); });
    }
    error = "'key' takes a key name, or 'down'/'up' and a key name";
    return nullptr;
  });
  Register("expect", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    if (w.size() < 2) {
      error = "'expect' needs what to expect (log, scene, ...)";
      return nullptr;
    }
    const Parser* p = FindExpect(w[1]);
    if (!p) {
      error = "unknown expectation " + Quote(w[1]);
      return nullptr;
    }
    // The full word list is passed on, so an expectation finds its own argument at index 2 and any
    // "within" at index 3.
    return (*p)(w, error);
  });
  RegisterExpect("log", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    Duration d;
    if (w.size() < 3) {
      error = "'expect log' takes the text to find";
      return nullptr;
    }
    if (!ParseWithin(w, 3, d, error)) return nullptr;
    return std::make_unique<ExpectLog>(w[2], d);
  });
  RegisterExpect("scene", [](const W& w, std::string& error) -> std::unique_ptr<ScriptStep> {
    Duration d;
    if (w.size() < 3) {
      error = "'expect scene' takes a scene name";
      return nullptr;
    }
    if (!ParseWithin(w, 3, d, error)) return nullptr;
    return std::make_unique<ExpectScene>(w[2], d);
  });
}

Script Script::Parse(std::string_view text, std::string file) {
  Script script;
  script.file = file;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so reported numbers match the file.
    ++number;
    bool ok = true;
    std::vector<std::string> words = SplitWords(line, ok);
    if (!ok) throw ScriptError{file, number, "unclosed quote"};
    if (words.empty()) continue;
    const ScriptCommands::Parser* parser = ScriptCommands::Find(words[0]);
    if (!parser) throw ScriptError{file, number, "unknown command " + Quote(words[0])};
    std::string error;
    std::unique_ptr<ScriptStep> step = (*parser)(words, error);
    // A null step is the only sign of refusal; error may be empty, hence the fallback reason.
    if (!step) throw ScriptError{file, number, error.empty() ? "malformed line" : error};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    step->text = line;
    step->file = file;
    step->line = number;
    script.steps.push_back(std::move(step));
  }
  return script;
}

Script Script::Load(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) throw ScriptError{path, 0, "no such script file"};
  if (fs::is_directory(status)) throw ScriptError{path, 0, "is a folder, not a script file"};
  // A device or a pipe could block or never end.
  if (!fs::is_regular_file(status)) throw ScriptError{path, 0, "is not a regular file"};
  // The size is checked before the text is allocated, so an oversized file costs no memory.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxBytes) {
    throw ScriptError{path, 0,
                      fmt::format("is too large for a script (over {} MiB)", kMaxBytes >> 20)};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw ScriptError{path, 0,
                      std::string("can't read the script file (") + std::strerror(errno) + ")"};
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short read, as when the file shrank after it was measured, would leave zero bytes at the end
  // of the text.
  if (in.gcount() != static_cast<std::streamsize>(text.size())) {
    throw ScriptError{path, 0, "can't read the script file"};
  }
  // Text has no control characters but tabs and line ends; anything else is some other
  // kind of file given by mistake.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
      const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + i, '\n'));
      throw ScriptError{path, line,
                        fmt::format("not a text script: byte 0x{:02X} at offset {}", c, i)};
    }
  }
  Script script = Parse(text, path);
  if (script.steps.empty()) {
    throw ScriptError{path, 0, "holds no commands, only blank lines and comments"};
  }
  return script;
}

}  // namespace app
