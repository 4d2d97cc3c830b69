#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/audio/aurix.h"
#include "engine/core/engine.h"

namespace app {

namespace {

// Where the last event expect of this run found its post: each one looks only at what
// came after.
struct EventExpectCursor final : engine::EngineService {
  std::uint64_t sequence = 0;
};

// Holds once the middleware recorded a post of the event since the previous event expect.
class ExpectEvent final : public ExpectStep {
 public:
  ExpectEvent(std::string name, Duration within) : ExpectStep(within), name_(std::move(name)) {}

  bool Holds(ScriptRun&) override {
    EventExpectCursor& cursor = engine::Engine::Get().Service<EventExpectCursor>();
    // Newest first, down to the cursor; the earliest match after it is the one taken.
    const auto& calls = engine::Aurix::calls();
    std::uint64_t found = 0;
    for (auto it = calls.rbegin(); it != calls.rend() && it->sequence > cursor.sequence; ++it) {
      if (it->op == engine::AurixOp::PostEvent && it->name == name_) found = it->sequence;
    }
    if (found == 0) return false;
    cursor.sequence = found;
    return true;
  }

 private:
  std::string name_;
};

// Holds while the latest recorded set of the parameter, on any emitter, is within
// kRtpcTolerance of the value.
class ExpectRtpc final : public ExpectStep {
 public:
  static constexpr float kRtpcTolerance = 0.001f;

  ExpectRtpc(std::string name, float value, Duration within)
      : ExpectStep(within), name_(std::move(name)), value_(value) {}

  bool Holds(ScriptRun&) override {
    const auto& calls = engine::Aurix::calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->op != engine::AurixOp::SetRTPC || it->name != name_) continue;
      return std::fabs(it->number - value_) <= kRtpcTolerance;
    }
    return false;
  }

 private:
  std::string name_;
  float value_;
};

}  // namespace

void RegisterAudioCommands() {
  ScriptCommands::RegisterExpect(
      "rtpc",
      [](const std::vector<std::string>& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        float value = 0;
        if (w.size() < 4 || w[2].empty() || !ParseFloat(w[3], value) || !std::isfinite(value)) {
          error = "'expect rtpc' takes a parameter name and a value";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 4, d, error)) return nullptr;
        return std::make_unique<ExpectRtpc>(w[2], value, d);
      });
  ScriptCommands::RegisterExpect(
      "event",
      [](const std::vector<std::string>& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 3 || w[2].empty()) {
          error = "'expect event' takes a sound event name";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 3, d, error)) return nullptr;
        return std::make_unique<ExpectEvent>(w[2], d);
      });
}

}  // namespace app
