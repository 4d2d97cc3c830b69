#pragma once

#include "engine/core/ring_log.h"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/aurix_types.h"

namespace engine {

class GameObject;

// Operations of the audio middleware, as the recorder names them.
enum class AurixOp {
  LoadBank,
  PostEvent,
  EventEnd,  // an event ended and was reported in the audio pump
  PostTrigger,
  SetSwitch,
  GetSwitch,
  SetRTPC,
  GetRTPC,
  ResetRTPC,
  SetState,
  GetState,
  StopAll,
  Suspend,
  Wakeup,
  Term,
};
const char* ToString(AurixOp op);

// One recorded call.
struct AurixCall {
  std::uint64_t sequence = 0;  // 1, 2, ... per engine; kept when old calls are dropped
  AurixOp op = AurixOp::PostEvent;
  AurixResult result = AurixResult::Success;
  AurixName name;    // event, bank, group or parameter
  AurixName value;   // state or switch value
  float number = 0;  // parameter value
  AurixPlayingId playingId = 0;
  int emitterId = 0;  // 0 and "" for global calls
  AurixName emitterName;
  int frame = 0;
  double time = 0;
};

// The headless audio middleware: it loads banks (assets/audio/NAME.json), plays nothing
// and keeps what a mixer would: events playing per emitter for their bank duration,
// states, switches and parameters. It answers with result codes and never fails hard:
// an unknown name is IDNotFound, a missing bank BankNotLoaded. End-of-event callbacks
// are delivered only in the audio pump late in the frame (Engine::Phase::Audio), never
// inside the post call, with the cookie as given, also when the emitter was destroyed
// meanwhile; a destroyed emitter's events end at the next pump. Stopped events report
// their end too. Every call is recorded for tests, and posts, states, switches, global
// parameters and stops go to the trace. Ids are AurixHash of the name. Time is the
// engine's unscaled time; nothing advances while suspended.
class Aurix {
 public:
  // Loads once: loading a loaded bank again succeeds with the same id. The pool is
  // accepted and ignored. A malformed entry is logged and skipped.
  static AurixResult LoadBank(std::string_view name, int poolId, AurixId& bankId);
  // A bank from text (tests, tools), under the given name.
  static AurixResult LoadBankFromText(std::string_view name, std::string_view json,
                                      AurixId& bankId);
  static AurixResult UnloadBank(std::string_view name);
  // The names of the loaded banks' events, bank by bank in file order.
  static void ForEachEventName(const std::function<void(std::string_view)>& visit);

  // The playing id, or 0 when the event could not be posted (see the recorder's result).
  static AurixPlayingId PostEvent(std::string_view name, GameObject* emitter,
                                  std::uint32_t flags = AurixCallbackFlags::None,
                                  AurixCallback callback = {}, std::any cookie = {});
  static AurixResult PostTrigger(std::string_view name, GameObject* emitter);
  static AurixResult SetSwitch(std::string_view group, std::string_view value, GameObject* emitter);
  // The value's id, 0 while the emitter has none set.
  static AurixResult GetSwitch(std::string_view group, GameObject* emitter, AurixId& valueId);
  // A null emitter sets the global value.
  static AurixResult SetRTPCValue(std::string_view name, float value,
                                  GameObject* emitter = nullptr);
  // kind (an AurixRtpcKind) asks where to read from and tells where the value came
  // from: GameObject falls back to the global value, then to the bank's default.
  static AurixResult GetRTPCValue(std::string_view name, GameObject* emitter, float& value,
                                  int& kind);
  static AurixResult ResetRTPCValue(std::string_view name, GameObject* emitter = nullptr);
  // The value is checked against the group: an unknown value is IDNotFound and leaves the
  // state as it was.
  static AurixResult SetState(std::string_view group, std::string_view value);
  // The current value's id, 0 before any was set.
  static AurixResult GetState(std::string_view group, AurixId& valueId);
  static AurixResult StopAll(GameObject* emitter);
  static AurixResult StopAll();
  static AurixResult Suspend();
  static AurixResult WakeupFromSuspend();
  // Drops every event without reports; later calls answer NotInitialized until Init.
  static AurixResult Term();
  static AurixResult Init();
  static bool isInitialized();
  static bool isSuspended();
  static AurixId GetIDFromString(std::string_view name) { return AurixHash(name); }

  // The recorder: every call in order, the oldest dropped past kRecordCapacity.
  static const RingLog<AurixCall>& calls();
  static std::size_t CountCalls(AurixOp op, std::string_view name = {});
  static const AurixCall* LastCall(AurixOp op, std::string_view name = {});
  static void ClearCalls();
  static constexpr std::size_t kRecordCapacity = 8192;

  // Control for tests and scripts.
  struct Test {
    // Ends the event at the next pump; false when it is not playing.
    static bool EndEvent(AurixPlayingId id);
    // This event's duration from now on, loops excepted.
    static void SetDuration(std::string_view event, float seconds);
    // Every non-looping event's duration (0: each ends at the next pump); empty restores
    // the bank's durations.
    static void SetAllDurations(std::optional<float> seconds);
    static void ClearDurations();
    static bool IsPlaying(AurixPlayingId id);
    // A null emitter counts every playing event.
    static int PlayingCount(GameObject* emitter = nullptr);
    static std::vector<AurixEventInfo> Playing();
  };
};

}  // namespace engine
