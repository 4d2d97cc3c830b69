#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  int frame = 0;
  double time = 0;
};

// The engine's log. Messages use "{0}"-style positional arguments; rich-text tags in
// them are kept as they are. Every entry reaches the listeners (the runner's trace,
// test sinks) and the capture buffer.
class Debug {
 public:
  template <typename... Args>
  static void Log(std::string_view format, const Args&... args) {
    Write(LogType::Log, Format(format, args...));
  }
  // A developer's trace: dropped (not even formatted) unless debug messages are on.
  template <typename... Args>
  static void LogDebug(std::string_view format, const Args&... args) {
    if (DebugMessages()) Write(LogType::Log, Format(format, args...));
  }
  template <typename... Args>
  static void LogWarning(std::string_view format, const Args&... args) {
    Write(LogType::Warning, Format(format, args...));
  }
  template <typename... Args>
  static void LogError(std::string_view format, const Args&... args) {
    Write(LogType::Error, Format(format, args...));
  }

  // A text without arguments is taken as it is, braces included.
  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::format(fmt::runtime(format), args...);
      } catch (const fmt::format_error&) {
        return std::string(format) + " [bad log format]";
      }
    }
  }

  static void Write(LogType type, std::string message);

  using Listener = std::function<void(const LogEntry&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // The captured entries, oldest first; the oldest are dropped past the capacity.
  static const std::vector<LogEntry>& Entries();
  static void ClearEntries();
  static std::size_t CountContaining(std::string_view text);
  // Echo to standard error (the runner turns it on for --verbose).
  static void SetEcho(bool echo);
  // LogDebug lines are kept only while this is on (the runner turns it on for --verbose).
  static void SetDebugMessages(bool on);
  static bool DebugMessages();
  static constexpr std::size_t kCapacity = 100000;
};

const char* LogTypeName(LogType type);

}  // namespace engine
