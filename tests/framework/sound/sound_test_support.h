/*
 * Turns the audio recorder's call list into plain strings, so that a test can check names,
 * emitters and order in one comparison. Both helpers read whatever the recorder holds at that
 * moment and leave it unchanged, so a test clears the recorder itself before the part it wants to
 * check.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/aurix.h"

namespace game::soundtest {

// The recorded posts, states and parameters, oldest first: "event@emitter",
// "state group=value", "rtpc name=value@emitter".
inline std::vector<std::string> Posted() {
  std::vector<std::string> out;
  for (const engine::AurixCall& c : engine::Aurix::calls()) {
    switch (c.op) {
      case engine::AurixOp::PostEvent:
        out.push_back(c.name + "@" + c.emitterName);
        break;
      case engine::AurixOp::SetState:
        out.push_back("state " + c.name + "=" + c.value);
        break;
      case engine::AurixOp::SetRTPC:
        out.push_back(fmt::format("rtpc {}={}@{}", c.name, c.number, c.emitterName));
        break;
      default:
        break;
    }
  }
  return out;
}

// Leaves out states and parameters, so an rtpc sent beside an event does not upset a test of
// events alone.
inline std::vector<std::string> PostedEvents() {
  std::vector<std::string> out;
  for (const engine::AurixCall& c : engine::Aurix::calls()) {
    if (c.op == engine::AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
  }
  return out;
}

}  // namespace game::soundtest
