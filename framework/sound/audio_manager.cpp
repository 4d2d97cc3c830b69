/*
 * Wraps the Aurix middleware behind calls that take names, guarding their inputs and logging on
 * request. Most public methods forward to an _Internal twin that rejects an empty name or missing
 * emitter before calling Aurix. A posted event carries a pooled cookie with its name and emitter;
 * Aurix hands it back to a callback that finds the manager again by registry id, and
 * HandleAurixCallback then raises onEventFinished. Awake loads the bank and then pushes the stored
 * volumes out as global parameters. The name set and record pool are shared by every instance and
 * outlive them all, because cookies can.
 */
#include "framework/sound/audio_manager.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"

namespace game {

using engine::Aurix;
using engine::AurixResult;

namespace {

// The middleware's default memory pool.
constexpr int kDefaultPoolId = -1;

// Lets a log line name an emitter that may be null.
const char* NameOf(engine::GameObject* go) { return go ? go->name().c_str() : "null"; }

// Event names as posted, each stored once for the run, so that the subscribers' and the
// cookies' names of a name posted before take nothing from the heap.
const std::string& Interned(std::string_view name) {
  // is_transparent, together with std::equal_to<>, lets find() take a string_view directly.
  // Without it each lookup would first have to build a std::string.
  struct Hash {
    using is_transparent = void;
    // Stored strings and looked-up views are both hashed as views, so equal text lands in the same
    // bucket whichever form it comes in.
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  // Never destroyed: the middleware may drop its last cookies while tearing down at exit.
  static auto* names = new std::unordered_set<std::string, Hash, std::equal_to<>>();
  // A set's elements stay where they are when it rehashes, so the returned reference stays good as
  // more names are added. Records rely on this by keeping only a pointer to the name.
  auto it = names->find(name);
  if (it == names->end()) it = names->emplace(name).first;
  return *it;
}

// Records handed out and given back; each keeps its address for the run.
template <typename R>
struct RecordPool {
  // A deque, because growing it at the end leaves existing elements in place; a vector would move
  // them and break the pointers held by cookies.
  std::deque<R> records;
  std::vector<R*> free;  // never shorter than `records`, so giving one back never allocates
};

template <typename R>
RecordPool<R>& PoolOf() {
  // One pool for each record type, made on first use.
  static auto* pool = new RecordPool<R>();  // never destroyed, as above
  return *pool;
}

}  // namespace

// The state shared by all copies of one cookie. While a record is in use, name is set and holders
// equals the number of handles pointing at it.
struct AudioManager::TriggerEventData::Record {
  const std::string* name = nullptr;  // interned
  engine::Ref<engine::GameObject> emitter;
  int holders = 0;
};

// Reuses the record given back last, or grows the pool when none is free. The fields are not reset
// here, so the caller must set all three.
AudioManager::TriggerEventData::Record* AudioManager::TriggerEventData::Take() {
  RecordPool<Record>& pool = PoolOf<Record>();
  if (pool.free.empty()) {
    Record& record = pool.records.emplace_back();
    // Keeps room in the free list for every record at once. The first record reserves 2 slots, the
    // second fits, the third reserves 6, and the next growth comes at the seventh. Give runs
    // inside a destructor, where a failed allocation would end the program.
    if (pool.free.capacity() < pool.records.size()) pool.free.reserve(2 * pool.records.size());
    return &record;
  }
  Record* record = pool.free.back();
  pool.free.pop_back();
  return record;
}

// Drops the emitter so that an idle record refers to no object. The old name may stay, since the
// next constructor overwrites it. Call this only when no handle is left, or two cookies could end
// up sharing a record by accident.
void AudioManager::TriggerEventData::Give(Record* record) {
  record->emitter = nullptr;
  PoolOf<Record>().free.push_back(record);
}

// Starts the count at 1 for this handle. A reused record still has its last name and a count of 0,
// so every field is written.
AudioManager::TriggerEventData::TriggerEventData(std::string_view name, engine::GameObject* emitter)
    : record_(Take()) {
  record_->name = &Interned(name);
  record_->emitter = emitter;
  record_->holders = 1;
}

// A copy adds a holder; copying a default cookie leaves both without a record.
AudioManager::TriggerEventData::TriggerEventData(const TriggerEventData& other)
    : record_(other.record_) {
  if (record_) ++record_->holders;
}

// A move passes the holder on, so the count does not change. It must stay noexcept: std::any
// stores a value in place only if its move cannot throw.
AudioManager::TriggerEventData::TriggerEventData(TriggerEventData&& other) noexcept
    : record_(std::exchange(other.record_, nullptr)) {}

// Taking the argument by value covers both copy and move assignment. After the swap the parameter
// owns the old record and releases it on return; assigning a cookie to itself raises the count by
// one and lowers it again.
AudioManager::TriggerEventData& AudioManager::TriggerEventData::operator=(
    TriggerEventData other) noexcept {
  std::swap(record_, other.record_);
  return *this;
}

// The last handle returns the record. A post makes a cookie with count 1 and moves it into the
// std::any, so with no copies made the record goes back when that std::any is destroyed.
AudioManager::TriggerEventData::~TriggerEventData() {
  if (record_ && --record_->holders == 0) Give(record_);
}

// The static empty string gives a default cookie something lasting to return by reference.
const std::string& AudioManager::TriggerEventData::eventName() const {
  static const std::string none;
  return record_ ? *record_->name : none;
}

engine::Ref<engine::GameObject> AudioManager::TriggerEventData::soundEmitter() const {
  return record_ ? record_->emitter : engine::Ref<engine::GameObject>();
}

// The stored volumes go through the setters, so they are clamped, sent to Aurix and written back.
// A stored 1.4, for example, is replaced by 1.0. With nothing stored, both start at
// DEFAULT_VOLUME.
void AudioManager::Awake() {
  LoadSoundbank_Internal();
  sfxVolume_ = engine::PlayerPrefs::GetFloat(KEY_VOLUME_SFX, DEFAULT_VOLUME);
  musicVolume_ = engine::PlayerPrefs::GetFloat(KEY_VOLUME_MUSIC, DEFAULT_VOLUME);
  SetSFXVolume(sfxVolume_);
  SetMusicVolume(musicVolume_);
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    WakeupAurix_Internal();
  } else {
    SuspendAurix_Internal();
  }
}

void AudioManager::LoadSoundbank() { LoadSoundbank_Internal(); }

// The load result goes only to the log; interning and, in Awake, the volume set-up follow either
// way. Running it again leaves names already interned as they are.
void AudioManager::LoadSoundbank_Internal() {
  const bool log = DEBUG_ENABLED && DEBUG_SOUNDBANKS;
  if (log) engine::Debug::Log("[AudioManager] LoadSoundbank()");
  engine::AurixId bankId = 0;
  const char* bank =
      engine::Application::isMobilePlatform() ? SOUNDBANK_HANDHELD : SOUNDBANK_DESKTOP;
  AurixResult result = Aurix::LoadBank(bank, kDefaultPoolId, bankId);
  // Every event's name is interned ahead, so its first post allocates nothing.
  Aurix::ForEachEventName([](std::string_view event) { Interned(event); });
  if (log) {
    engine::Debug::Log("[AudioManager] Loaded Aurix bank {0} with ID {1} - AURESULT: {2}", bank,
                       bankId, engine::ToString(result));
  }
}

// Clamps first, so the field, the parameter and the saved preference agree: 1.3 becomes 1.0 and
// -0.2 becomes 0. Each call writes the preference, including the one from Awake.
void AudioManager::SetSFXVolume(float volume) {
  sfxVolume_ = std::clamp(volume, 0.0f, 1.0f);
  SetGlobalRTPC_Internal(RTPC_SFX, sfxVolume_);
  engine::PlayerPrefs::SetFloat(KEY_VOLUME_SFX, sfxVolume_);
}

void AudioManager::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  SetGlobalRTPC_Internal(RTPC_MUSIC, musicVolume_);
  engine::PlayerPrefs::SetFloat(KEY_VOLUME_MUSIC, musicVolume_);
}

void AudioManager::TriggerEvent(std::string_view eventName) {
  TriggerEvent_Internal(eventName, gameObject());
}

void AudioManager::TriggerEvent(std::string_view eventName, engine::GameObject* soundEmitter) {
  TriggerEvent_Internal(eventName, soundEmitter);
}

// Interns the name, posts the event with its cookie, then tells the onTriggerEvent listeners. They
// are told whatever becomes of the post, since its result is not looked at.
void AudioManager::TriggerEvent_Internal(std::string_view eventName,
                                         engine::GameObject* soundEmitter) {
  if (eventName.empty() || !soundEmitter) return;
  const std::string& name = Interned(eventName);
  // The callback holds the service weakly, as its registry handle: an event may outlive
  // its scene's instance. (A Ref's copy is not trivial, and std::function would put a
  // lambda holding one on the heap.)
  const engine::ObjectRegistry::Id self = registryId();
  Aurix::PostEvent(
      eventName, soundEmitter, engine::AurixCallbackFlags::EndOfEvent,
      [self](const std::any& cookie, engine::AurixCallbackType type,
             const engine::AurixEventInfo& info) {
        // Resolves to null once the instance is gone; the end of the event then goes unreported,
        // and the cookie still frees its record by itself.
        if (auto* manager = static_cast<AudioManager*>(engine::ObjectRegistry::Resolve(self))) {
          manager->HandleAurixCallback(cookie, type, info);
        }
      },
      std::any(TriggerEventData(name, soundEmitter)));
  if (DEBUG_ENABLED && DEBUG_EVENTS) {
    engine::Debug::Log("[AudioManager] TriggerEvent({0}, {1})", eventName, soundEmitter->name());
  }
  // Passes the interned string because listeners take a std::string reference, which the view
  // cannot supply without building one.
  if (!onTriggerEvent.empty()) onTriggerEvent.Invoke(name, soundEmitter);
}

void AudioManager::PostTrigger(std::string_view triggerName) {
  PostTrigger_Internal(triggerName, gameObject());
}

void AudioManager::PostTrigger(std::string_view triggerName, engine::GameObject* soundEmitter) {
  PostTrigger_Internal(triggerName, soundEmitter);
}

// Unlike an event, a trigger carries no cookie or callback, so neither onTriggerEvent nor
// onEventFinished is raised for it.
void AudioManager::PostTrigger_Internal(std::string_view triggerName,
                                        engine::GameObject* soundEmitter) {
  if (triggerName.empty() || !soundEmitter) return;
  AurixResult result = Aurix::PostTrigger(triggerName, soundEmitter);
  if (DEBUG_ENABLED && DEBUG_TRIGGERS) {
    engine::Debug::Log("[AudioManager] PostTrigger({0}, {1}) - AURESULT: {2}", triggerName,
                       soundEmitter->name(), engine::ToString(result));
  }
}

void AudioManager::SetSwitch(std::string_view switchGroupName, std::string_view switchStateValue,
                             engine::GameObject* soundEmitter) {
  SetSwitch_Internal(switchGroupName, switchStateValue, soundEmitter);
}

void AudioManager::SetSwitch_Internal(std::string_view group, std::string_view value,
                                      engine::GameObject* soundEmitter) {
  if (group.empty() || value.empty() || !soundEmitter) return;
  AurixResult result = Aurix::SetSwitch(group, value, soundEmitter);
  if (DEBUG_ENABLED && DEBUG_SWITCHES) {
    engine::Debug::Log("[AudioManager] SetSwitch({0}, {1}, {2}) - AURESULT: {3}", group, value,
                       soundEmitter->name(), engine::ToString(result));
  }
}

std::uint32_t AudioManager::GetSwitch(std::string_view switchGroupName,
                                      engine::GameObject* soundEmitter) {
  // The result starts at 0 and stays so if GetSwitch_Internal returns early, which is how callers
  // get 0 for bad input. GetRTPC and GetState work the same way.
  SwitchData data;
  GetSwitch_Internal(switchGroupName, soundEmitter, data);
  return data.switchID;
}

void AudioManager::GetSwitch_Internal(std::string_view group, engine::GameObject* soundEmitter,
                                      SwitchData& data) {
  if (group.empty() || !soundEmitter) return;
  engine::AurixId id = 0;
  Aurix::GetSwitch(group, soundEmitter, id);
  data.switchID = id;
}

void AudioManager::SetGlobalRTPC(std::string_view name, float value) {
  SetGlobalRTPC_Internal(name, value);
}

void AudioManager::SetGlobalRTPC_Internal(std::string_view name, float value) {
  if (name.empty()) return;
  // The null emitter is what makes the value global; SetRTPC_Internal makes the same call with an
  // object.
  AurixResult result = Aurix::SetRTPCValue(name, value, nullptr);
  if (DEBUG_ENABLED && DEBUG_RTPCS) {
    engine::Debug::Log("[AudioManager] SetGlobalRTPC({0}, {1}) - AURESULT: {2}", name, value,
                       engine::ToString(result));
  }
}

void AudioManager::SetRTPC(std::string_view name, float value, engine::GameObject* soundEmitter) {
  SetRTPC_Internal(name, value, soundEmitter);
}

void AudioManager::SetRTPC_Internal(std::string_view name, float value,
                                    engine::GameObject* soundEmitter) {
  // The emitter check matters doubly here: a null passed on would turn this into the global call
  // of SetGlobalRTPC_Internal.
  if (name.empty() || !soundEmitter) return;
  AurixResult result = Aurix::SetRTPCValue(name, value, soundEmitter);
  if (DEBUG_ENABLED && DEBUG_RTPCS) {
    engine::Debug::Log("[AudioManager] SetRTPC({0}, {1}, {2}) - AURESULT: {3}", name, value,
                       soundEmitter->name(), engine::ToString(result));
  }
}

float AudioManager::GetRTPC(std::string_view name, engine::GameObject* soundEmitter,
                            engine::AurixRtpcKind& type) {
  RTPCData data;
  GetRTPC_Internal(name, soundEmitter, type, data);
  return data.rtpcValue;
}

void AudioManager::GetRTPC_Internal(std::string_view name, engine::GameObject* soundEmitter,
                                    engine::AurixRtpcKind& type, RTPCData& data) {
  if (name.empty() || !soundEmitter) return;
  // Aurix takes the kind as an int it can change, so the enum is copied out and back. On the early
  // return above, the caller's type is left as it was.
  int kind = static_cast<int>(type);
  float value = 0;
  Aurix::GetRTPCValue(name, soundEmitter, value, kind);
  type = static_cast<engine::AurixRtpcKind>(kind);
  data.rtpcValue = value;
}

void AudioManager::ResetRTPC(std::string_view name, engine::GameObject* soundEmitter) {
  ResetRTPC_Internal(name, soundEmitter);
}

void AudioManager::ResetRTPC_Internal(std::string_view name, engine::GameObject* soundEmitter) {
  if (name.empty() || !soundEmitter) return;
  Aurix::ResetRTPCValue(name, soundEmitter);
}

void AudioManager::SetState(std::string_view stateGroupName, std::string_view stateValue) {
  SetState_Internal(stateGroupName, stateValue);
}

void AudioManager::SetState_Internal(std::string_view group, std::string_view value) {
  // Only the group is checked; SetSwitch_Internal, by contrast, also refuses an empty value.
  if (group.empty()) return;
  AurixResult result = Aurix::SetState(group, value);
  if (DEBUG_ENABLED && DEBUG_STATES) {
    engine::Debug::Log("[AudioManager] SetState({0}, {1}) - AURESULT: {2}", group, value,
                       engine::ToString(result));
  }
}

std::uint32_t AudioManager::GetState(std::string_view stateGroupName) {
  StateData data;
  GetState_Internal(stateGroupName, data);
  return data.stateID;
}

void AudioManager::GetState_Internal(std::string_view group, StateData& data) {
  if (group.empty()) return;
  engine::AurixId id = 0;
  Aurix::GetState(group, id);
  data.stateID = id;
}

void AudioManager::StopAllSoundsForGameObject(engine::GameObject* soundEmitter) {
  StopAllSoundsForGameObject_Internal(soundEmitter);
}

void AudioManager::StopAllSoundsForGameObject_Internal(engine::GameObject* soundEmitter) {
  if (DEBUG_ENABLED) {
    engine::Debug::Log("[AudioManager] StopAllSoundsForGameObject({0})", NameOf(soundEmitter));
  }
  Aurix::StopAll(soundEmitter);
}

void AudioManager::StopAllSoundsGlobally() { StopAllSoundsGlobally_Internal(); }

void AudioManager::StopAllSoundsGlobally_Internal() {
  if (DEBUG_ENABLED) engine::Debug::Log("[AudioManager] StopAllSoundsGlobally()");
  Aurix::StopAll();
}

void AudioManager::TerminateAurix_Internal() {
  if (DEBUG_ENABLED) engine::Debug::Log("[AudioManager] TerminateAurix()");
  Aurix::Term();
}

void AudioManager::SuspendAurix() { SuspendAurix_Internal(); }

// Reached from SuspendAurix and from losing focus. Nothing here counts the calls, so regaining
// focus wakes the engine even if SuspendAurix was what suspended it.
void AudioManager::SuspendAurix_Internal() {
  AurixResult result = Aurix::Suspend();
  if (DEBUG_ENABLED) {
    engine::Debug::Log("[AudioManager] SuspendAurix() - AURESULT: {0}", engine::ToString(result));
  }
}

void AudioManager::WakeupAurix() { WakeupAurix_Internal(); }

void AudioManager::WakeupAurix_Internal() {
  AurixResult result = Aurix::WakeupFromSuspend();
  if (DEBUG_ENABLED) {
    engine::Debug::Log("[AudioManager] WakeupAurix() - AURESULT: {0}", engine::ToString(result));
  }
}

// Runs for posted events once the lambda in TriggerEvent_Internal has found a living manager.
// Callback types other than EndOfEvent are at most logged.
void AudioManager::HandleAurixCallback(const std::any& eventCookie,
                                       engine::AurixCallbackType eventType,
                                       const engine::AurixEventInfo& eventInfo) {
  // The pointer form of any_cast gives null for another type, where the reference form would
  // throw.
  const auto* data = std::any_cast<TriggerEventData>(&eventCookie);
  if (!data) return;  // only TriggerEvent_Internal registers this callback
  if (DEBUG_ENABLED && DEBUG_CALLBACKS) {
    // The emitter may be destroyed before its sound ends; the log then falls back on the name
    // Aurix supplies.
    engine::GameObject* emitter = data->soundEmitter().get();
    engine::Debug::Log(
        "[AudioManager] HandleAurixCallback() - eventType: {0}, eventName: {1}, soundEmitter: {2}",
        engine::ToString(eventType), data->eventName(),
        emitter ? emitter->name() : eventInfo.emitterName.str());
  }
  if (eventType == engine::AurixCallbackType::EndOfEvent) {
    onEventFinished.Invoke(data->eventName(), data->soundEmitter());
  }
}

}  // namespace game
