#pragma once

#include <string_view>

#include "framework/core/horvik_singleton.h"

namespace game {

// The scene's background sound: feeds "percentage" and the hour of day every frame and
// offers the entry points that start and stop ambiences and themes on its object.
class ThemeAndAmbience : public HorvikSingleton<ThemeAndAmbience> {
 public:
  int hour = 0;                     // device hour, 0 to 23, taken when enabled
  int currentHour = 0;              // not used
  static inline float RTPCval = 0;  // "percentage", 0 to 1; kept across scenes

  void OnEnable() override;
  void Update() override;

  static void AmbienceMusicStop();
  static void AmbienceStop();
  static void AmbienceToForest();
  static void ForestAmbience();
  static void ForestAmbienceLong();
  static void BeforeIntroAmbience();
  static void IntroAmbience();
  static void HouseAmbience();
  static void ClockShopAmbience();
  static void UnderwaterAmbience();
  static void Trapped();
  static void FallIntoClock();
  static void FallOutClock();
  static void IntroTheme();
  static void EndTheme();
  static void Theme();
  static void StopMusic();
  static void RTPC0() { RTPCval = 0.0f; }
  static void RTPC01() { RTPCval = 0.1f; }
  static void RTPC02() { RTPCval = 0.2f; }
  static void RTPC03() { RTPCval = 0.3f; }
  static void RTPC04() { RTPCval = 0.4f; }
  static void RTPC05() { RTPCval = 0.5f; }
  static void RTPC06() { RTPCval = 0.6f; }
  static void RTPC07() { RTPCval = 0.7f; }
  static void RTPC08() { RTPCval = 0.8f; }
  static void RTPC09() { RTPCval = 0.9f; }
  static void RTPC1() { RTPCval = 1.0f; }

 private:
  // On the active instance's object; logged and dropped without one.
  static void PostOnInstance(std::string_view eventName);
};

}  // namespace game
