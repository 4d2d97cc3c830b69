/*
 * Posts the scene's ambience and music events, and sends two sound parameters every frame. The
 * event entry points are static and go through PostOnInstance, which finds the active instance and
 * posts on its object, so callers need no reference. The mix value is shared static state, while
 * the hour belongs to the instance.
 */
#include "framework/sound/theme_and_ambience.h"

#include "engine/core/debug.h"
#include "engine/platform/device_clock.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"

namespace game {

// The hour is read only here: a component enabled at 13:59 still sends 13 after 14:00, until it is
// enabled again.
void ThemeAndAmbience::OnEnable() { hour = engine::DeviceClock::Now().hour; }

void ThemeAndAmbience::Update() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetRTPC("percentage", RTPCval, gameObject());
  // The hour goes to the active instance's object and is skipped when there is none; "percentage"
  // goes to this component's own object.
  if (ThemeAndAmbience* inst = Inst()) {
    audio->SetRTPC("rtpc_time_of_day", static_cast<float>(hour), inst->gameObject());
  }
}

void ThemeAndAmbience::PostOnInstance(std::string_view eventName) {
  ThemeAndAmbience* inst = Inst();
  if (!inst) {
    engine::Debug::LogWarning("ThemeAndAmbience: no active instance in the scene; {0} not posted",
                              eventName);
    return;
  }
  AudioManager::Instance()->TriggerEvent(eventName, inst->gameObject());
}

void ThemeAndAmbience::AmbienceMusicStop() {
  engine::Debug::Log("amb_ms_stop");
  PostOnInstance("amb_ms_stop");
}
void ThemeAndAmbience::AmbienceStop() {
  engine::Debug::Log("amb_stop");
  PostOnInstance("amb_stop");
}
void ThemeAndAmbience::AmbienceToForest() { PostOnInstance("amb_to_forest"); }
void ThemeAndAmbience::ForestAmbience() { PostOnInstance("amb_to_forest"); }
void ThemeAndAmbience::ForestAmbienceLong() { PostOnInstance("amb_forest_long_fade"); }
void ThemeAndAmbience::BeforeIntroAmbience() { PostOnInstance("amb_intro"); }
void ThemeAndAmbience::IntroAmbience() {
  // The first sister gets the event of BeforeIntroAmbience, the other that of IntroTheme.
  PostOnInstance(SisterSet::Brenna() ? "amb_intro" : "ms_intro");
}
void ThemeAndAmbience::HouseAmbience() {
  PostOnInstance(SisterSet::Brenna() ? "amb_house_brenna" : "amb_house_isolde");
}
void ThemeAndAmbience::ClockShopAmbience() { PostOnInstance("amb_clockshop"); }
void ThemeAndAmbience::UnderwaterAmbience() { PostOnInstance("amb_underwater"); }
void ThemeAndAmbience::Trapped() { PostOnInstance("intro_trapped"); }
void ThemeAndAmbience::FallIntoClock() { PostOnInstance("intro_fall_into_clock"); }
void ThemeAndAmbience::FallOutClock() { PostOnInstance("fall_out_of_clock"); }
void ThemeAndAmbience::IntroTheme() { PostOnInstance("ms_intro"); }
void ThemeAndAmbience::EndTheme() { PostOnInstance("ms_end"); }
void ThemeAndAmbience::Theme() { PostOnInstance("ms_forest"); }
// Same event as AmbienceMusicStop, but without its log line.
void ThemeAndAmbience::StopMusic() { PostOnInstance("amb_ms_stop"); }

}  // namespace game
