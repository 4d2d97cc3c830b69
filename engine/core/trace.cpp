/*
 * Passes events and counts on to one replaceable callback each, and drops them while none is set.
 */
#include "engine/core/trace.h"

namespace engine {
namespace {
// Built on first use, so static initialisers elsewhere can already set a sink.
Trace::Sink& sink() {
  static Trace::Sink s;
  return s;
}
Trace::Counter& counter() {
  static Trace::Counter c;
  return c;
}
}  // namespace

bool Trace::enabled() { return static_cast<bool>(sink()); }
void Trace::SetSink(Sink s) { sink() = std::move(s); }
void Trace::Emit(std::string_view kind, const nlohmann::json& fields) {
  if (sink()) sink()(kind, fields);
}
void Trace::SetCounter(Counter c) { counter() = std::move(c); }
void Trace::Count(std::string_view kind, std::string_view name) {
  if (counter()) counter()(kind, name);
}

}  // namespace engine
