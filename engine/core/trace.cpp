#include "engine/core/trace.h"

namespace engine {
namespace {
Trace::Sink& sink() {
  static Trace::Sink s;
  return s;
}
}  // namespace

bool Trace::enabled() { return static_cast<bool>(sink()); }
void Trace::SetSink(Sink s) { sink() = std::move(s); }
void Trace::Emit(std::string_view kind, const nlohmann::json& fields) {
  if (sink()) sink()(kind, fields);
}

}  // namespace engine
