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
};

}  // namespace engine
