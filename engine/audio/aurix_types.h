#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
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

// A name the middleware keeps for the rest of its engine's life, each distinct text once,
// so a recorded call or a report carries one pointer and copying it never touches the
// heap. It reads as the text it was made from; the default one reads "".
class AurixName {
 public:
  AurixName() = default;

  const std::string& str() const { return text_ ? *text_ : Empty(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }

  friend bool operator==(const AurixName& a, const AurixName& b) { return a.str() == b.str(); }
  friend bool operator==(const AurixName& a, std::string_view b) { return a.str() == b; }
  friend std::string operator+(const AurixName& a, const AurixName& b) { return a.str() + b.str(); }
  friend std::string operator+(const AurixName& a, std::string_view b) {
    return a.str() + std::string(b);
  }
  friend std::string operator+(std::string_view a, const AurixName& b) {
    return std::string(a) + b.str();
  }
  friend std::ostream& operator<<(std::ostream& out, const AurixName& name);

 private:
  friend class AurixNameTable;
  explicit AurixName(const std::string* text) : text_(text) {}
  static const std::string& Empty();

  const std::string* text_ = nullptr;
};

struct AurixEventInfo {
  AurixPlayingId playingId = 0;
  AurixId eventId = 0;
  AurixName eventName;
  Ref<GameObject> emitter;  // reads null once the emitter is destroyed
  int emitterId = 0;        // instance id at the post
  AurixName emitterName;    // name at the post
};

// The cookie is the value handed to PostEvent, given back as it was.
using AurixCallback =
    std::function<void(const std::any& cookie, AurixCallbackType type, const AurixEventInfo& info)>;

}  // namespace engine
