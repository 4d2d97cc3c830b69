#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/aurix_types.h"
#include "engine/core/ref.h"
#include "framework/core/event.h"
#include "framework/core/singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The game's one door to the audio middleware: events, triggers, switches, states and
// parameters by name, with the stored mixer volumes applied when an instance is made.
// Calls with an empty name or a missing (null or destroyed) emitter do nothing.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Cookie handed to the middleware with each posted event and given back at its end: the
  // event's name as posted and its emitter. It is a counted handle on a pooled record, one
  // pointer wide, so the middleware's std::any holds it in place and a post of a name
  // seen before takes nothing from the heap. Copies share the record.
  class TriggerEventData {
   public:
    TriggerEventData() = default;
    TriggerEventData(std::string_view name, engine::GameObject* emitter);
    TriggerEventData(const TriggerEventData& other);
    TriggerEventData(TriggerEventData&& other) noexcept;
    TriggerEventData& operator=(TriggerEventData other) noexcept;
    ~TriggerEventData();

    const std::string& eventName() const;  // "" for a default cookie
    // Reads null once the emitter is gone.
    engine::Ref<engine::GameObject> soundEmitter() const;

   private:
    struct Record;
    static Record* Take();
    static void Give(Record* record);

    Record* record_ = nullptr;
  };
  class SwitchData {
   public:
    std::uint32_t switchID = 0;
  };
  class RTPCData {
   public:
    float rtpcValue = 0;
  };
  class StateData {
   public:
    std::uint32_t stateID = 0;
  };

  // Log switches: a line is written only when DEBUG_ENABLED and the operation's own
  // switch are both set (stop, terminate, suspend and wake-up test DEBUG_ENABLED alone).
  static inline bool DEBUG_ENABLED = false;
  static inline bool DEBUG_EVENTS = false;
  static inline bool DEBUG_STATES = false;
  static inline bool DEBUG_SWITCHES = false;
  static inline bool DEBUG_RTPCS = false;
  static inline bool DEBUG_TRIGGERS = false;
  static inline bool DEBUG_SOUNDBANKS = false;
  static inline bool DEBUG_CALLBACKS = false;

  static constexpr const char* SOUNDBANK_DESKTOP = "aurix_bank";
  static constexpr const char* SOUNDBANK_HANDHELD = "aurix_bank";
  static constexpr float DEFAULT_VOLUME = 1.0f;
  static constexpr const char* KEY_VOLUME_SFX = "mixer_volume_sfx";
  static constexpr const char* KEY_VOLUME_MUSIC = "mixer_volume_music";
  static constexpr const char* RTPC_SFX = "rtpc_sfx_vol";
  static constexpr const char* RTPC_MUSIC = "rtpc_music_vol";

  // After each posted event. The emitter is the one posted on.
  Event<const std::string&, engine::GameObject*> onTriggerEvent;
  // When the middleware reports a posted event's end; the emitter may read null by then.
  Event<const std::string&, engine::Ref<engine::GameObject>> onEventFinished;

  float sfxVolume() const { return sfxVolume_; }      // 0 to 1
  float musicVolume() const { return musicVolume_; }  // 0 to 1

  // Loads the bank and applies the stored volumes, once per instance.
  void Awake() override;
  // Suspends the sound engine on focus loss, wakes it on focus gain.
  void OnApplicationFocus(bool hasFocus) override;

  void LoadSoundbank();
  void SetSFXVolume(float volume);
  void SetMusicVolume(float volume);

  // Posts on the service's own object.
  void TriggerEvent(std::string_view eventName);
  // The game's main sound call.
  void TriggerEvent(std::string_view eventName, engine::GameObject* soundEmitter);
  void TriggerEvent_Internal(std::string_view eventName, engine::GameObject* soundEmitter);

  void PostTrigger(std::string_view triggerName);
  void PostTrigger(std::string_view triggerName, engine::GameObject* soundEmitter);
  void SetSwitch(std::string_view switchGroupName, std::string_view switchStateValue,
                 engine::GameObject* soundEmitter);
  // 0 for an empty name or a missing emitter.
  std::uint32_t GetSwitch(std::string_view switchGroupName, engine::GameObject* soundEmitter);
  void SetGlobalRTPC(std::string_view name, float value);
  void SetRTPC(std::string_view name, float value, engine::GameObject* soundEmitter);
  // The value on the emitter; `type` asks which kind of value and is answered in place.
  // 0 for an empty name or a missing emitter.
  float GetRTPC(std::string_view name, engine::GameObject* soundEmitter,
                engine::AurixRtpcKind& type);
  void ResetRTPC(std::string_view name, engine::GameObject* soundEmitter);
  // The value is passed on unchecked, empty included.
  void SetState(std::string_view stateGroupName, std::string_view stateValue);
  // 0 for an empty name.
  std::uint32_t GetState(std::string_view stateGroupName);
  void StopAllSoundsForGameObject(engine::GameObject* soundEmitter);
  void StopAllSoundsGlobally();
  // Does nothing: the sound engine outlives every scene.
  void TerminateAurix() {}
  void SuspendAurix();
  void WakeupAurix();

  // The middleware's end-of-event callback for events this service posted.
  void HandleAurixCallback(const std::any& eventCookie, engine::AurixCallbackType eventType,
                           const engine::AurixEventInfo& eventInfo);

 private:
  void LoadSoundbank_Internal();
  void PostTrigger_Internal(std::string_view triggerName, engine::GameObject* soundEmitter);
  void SetSwitch_Internal(std::string_view group, std::string_view value,
                          engine::GameObject* soundEmitter);
  void GetSwitch_Internal(std::string_view group, engine::GameObject* soundEmitter,
                          SwitchData& data);
  void SetGlobalRTPC_Internal(std::string_view name, float value);
  void SetRTPC_Internal(std::string_view name, float value, engine::GameObject* soundEmitter);
  void GetRTPC_Internal(std::string_view name, engine::GameObject* soundEmitter,
                        engine::AurixRtpcKind& type, RTPCData& data);
  void ResetRTPC_Internal(std::string_view name, engine::GameObject* soundEmitter);
  void SetState_Internal(std::string_view group, std::string_view value);
  void GetState_Internal(std::string_view group, StateData& data);
  void StopAllSoundsForGameObject_Internal(engine::GameObject* soundEmitter);
  void StopAllSoundsGlobally_Internal();
  void TerminateAurix_Internal();
  void SuspendAurix_Internal();
  void WakeupAurix_Internal();

  float sfxVolume_ = DEFAULT_VOLUME;
  float musicVolume_ = DEFAULT_VOLUME;
};

}  // namespace game
