#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/look.h"
#include "app/script.h"
#include "engine/core/trace.h"

namespace app {

namespace {

// Writes what the screen shows at this frame (after the last stepped one), and traces it.
class LookStep final : public ScriptStep {
 public:
  Result Tick(ScriptRun& run) override {
    const LookResult look = LookAtScreen();
    if (run.out) *run.out << FormatLook(look) << std::flush;
    if (engine::Trace::enabled()) engine::Trace::Emit("look", LookToJson(look));
    return Result::Done;
  }
};

}  // namespace

void RegisterLookCommands() {
  ScriptCommands::Register(
      "look",
      [](const std::vector<std::string>& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() != 1) {
          error = "'look' takes nothing: it lists what the screen shows";
          return nullptr;
        }
        return std::make_unique<LookStep>();
      });
}

}  // namespace app
