#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Structured events for the runner's trace (one JSON object per line): sound events,
// states, scene loads, room changes, saves, log lines. Emitters check enabled() first
// so nothing is built when nobody listens.
class Trace {
 public:
  using Sink = std::function<void(std::string_view kind, const nlohmann::json& fields)>;
  static bool enabled();
  static void SetSink(Sink sink);  // an empty sink turns tracing off
  static void Emit(std::string_view kind, const nlohmann::json& fields);

  // The scene loads, sound posts and save writes, told by kind and name whether or not a
  // sink listens: a run's summary counts them without an event built for each.
  using Counter = std::function<void(std::string_view kind, std::string_view name)>;
  static void SetCounter(Counter counter);  // an empty counter counts nothing
  static void Count(std::string_view kind, std::string_view name = {});
};

}  // namespace engine
