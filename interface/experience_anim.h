#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"

namespace game {

// The title's picture and title text, moved out of the way of whatever panel comes in:
// down and away on start, back on return, sideways for the settings menu or the language
// screen, and a dark overlay behind the how-to pages.
class ExperienceAnim : public HorvikSingleton<ExperienceAnim> {
 public:
  using Callback = std::function<void()>;

  static inline bool AnimatedOut = false;  // the picture has slid down out of view
  static inline bool ShowingSettings = false;
  static inline bool ShowingLanguages = false;

  // 0.9 in Chinese, else 1: scales how far the title text slides.
  static float LanguageMulti();

  // Each starts its slide on the scene's instance; nothing without one.
  static void HideImage(Callback callback);
  static void ShowImage(Callback callback);
  static void SetOverlayActive(bool show, Callback callback);
  // The side slides, started by the settings menu and the language screen on themselves.
  static engine::Routine SettingsAnim(bool showSettings, Callback callback, bool justAShuffle);
  static engine::Routine LanguageAnim(bool showLanguages, Callback callback, bool justAShuffle);
};

}  // namespace game
