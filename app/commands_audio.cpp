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

}  // namespace

void RegisterAudioCommands() {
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
