#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

// Result codes of the audio middleware, logged by name (ToString).
enum class AurixResult {
  Success,
  Fail,
  InvalidParameter,  // an empty name, or a missing or destroyed emitter
  IDNotFound,        // no event, state, switch or parameter of that name in the loaded banks
  BankNotLoaded,     // no bank is loaded, or the named bank is not
  FileNotFound,      // no bank file of that name
  InvalidFile,       // the bank file is not a bank
  NotInitialized,    // after Term()
};
const char* ToString(AurixResult result);

using AurixPlayingId = std::uint32_t;  // 0 is never a playing event
using AurixId = std::uint32_t;

// The id of a name: 32-bit FNV-1a of its ASCII-lower-cased bytes. Usable in constants.
constexpr AurixId AurixHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
    h = (h ^ b) * 16777619u;
  }
  return h;
}

// What a posted event may report back. Only the end is delivered.
enum class AurixCallbackType { EndOfEvent };
const char* ToString(AurixCallbackType type);

// Bits of PostEvent's flags: which reports the caller wants.
struct AurixCallbackFlags {
  static constexpr std::uint32_t None = 0;
  static constexpr std::uint32_t EndOfEvent = 1;
};

// Where GetRTPCValue takes its value from (asked in, answered out).
enum class AurixRtpcKind {
  Default = 0,
  Global = 1,
  GameObject = 2,
  PlayingId = 3,
  Unavailable = 4
};

struct AurixEventInfo {
  AurixPlayingId playingId = 0;
  AurixId eventId = 0;
  std::string eventName;
  Ref<GameObject> emitter;  // reads null once the emitter is destroyed
  int emitterId = 0;        // instance id at the post
  std::string emitterName;  // name at the post
};

// The cookie is the value handed to PostEvent, given back as it was.
using AurixCallback =
    std::function<void(const std::any& cookie, AurixCallbackType type, const AurixEventInfo& info)>;

}  // namespace engine
