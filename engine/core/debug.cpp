#include "engine/core/debug.h"

#include <cstdio>
#include <memory>

#include "engine/core/time.h"

namespace engine {
namespace {

struct LogState {
  std::vector<LogEntry> entries;
  // Held by pointer, so a line's dispatch takes a copy of the list without copying them.
  std::vector<std::pair<int, std::shared_ptr<const Debug::Listener>>> listeners;
  std::vector<std::shared_ptr<const Debug::Listener>> calling;  // reused by every line
  int nextListener = 1;
  bool echo = false;
  bool debugMessages = false;
  bool dispatching = false;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log:
      return "log";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
  }
  return "log";
}

void Debug::Write(LogType type, std::string message) {
  LogState& s = state();
  LogEntry entry{type, std::move(message), Time::frameCount(), Time::timeAsDouble()};
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
  if (!s.dispatching) {
    // A listener that logs would recurse for ever; its own lines are captured only.
    s.dispatching = true;
    // A copy: a listener may add or remove listeners.
    for (const auto& [id, listener] : s.listeners) s.calling.push_back(listener);
    for (const auto& listener : s.calling) (*listener)(entry);
    s.calling.clear();
    s.dispatching = false;
  }
  if (s.entries.size() >= kCapacity)
    s.entries.erase(s.entries.begin(), s.entries.begin() + kCapacity / 10);
  s.entries.push_back(std::move(entry));
}

void Debug::SetDebugMessages(bool on) { state().debugMessages = on; }
bool Debug::DebugMessages() { return state().debugMessages; }

int Debug::AddListener(Listener listener) {
  LogState& s = state();
  s.listeners.emplace_back(s.nextListener, std::make_shared<const Listener>(std::move(listener)));
  return s.nextListener++;
}

void Debug::RemoveListener(int id) {
  auto& l = state().listeners;
  std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

const std::vector<LogEntry>& Debug::Entries() { return state().entries; }
void Debug::ClearEntries() { state().entries.clear(); }
std::size_t Debug::CountContaining(std::string_view text) {
  std::size_t n = 0;
  for (const auto& e : state().entries) {
    if (e.message.find(text) != std::string::npos) ++n;
  }
  return n;
}
void Debug::SetEcho(bool echo) { state().echo = echo; }

}  // namespace engine
