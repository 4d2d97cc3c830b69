#pragma once

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "framework/rooms/room.h"

namespace game::testing {

// "event@emitter" of every posted event, in order.
inline std::vector<std::string> Events() {
  std::vector<std::string> out;
  for (const engine::AurixCall& c : engine::Aurix::calls()) {
    if (c.op == engine::AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
  }
  return out;
}

inline int Count(const std::string& event) {
  int n = 0;
  for (const engine::AurixCall& c : engine::Aurix::calls())
    n += c.op == engine::AurixOp::PostEvent && c.name == event;
  return n;
}

// A room that records where it was left for.
class ExitRecorder : public Room {
 public:
  std::vector<Name> exits;
  void Exit(Name toRoom) override { exits.push_back(toRoom); }
};

}  // namespace game::testing
