#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MainMenu;

// The title's picture and title text, moved out of the way of whatever panel comes in:
// down and away on start, back on return, sideways for the settings menu or the language
// screen, and a dark overlay behind the how-to pages. The side slides block input while
// they run and hide the title menu's buttons; asking for one side panel while the other
// is out first slides the other back (a shuffle).
class ExperienceAnim : public HorvikSingleton<ExperienceAnim> {
 public:
  using Callback = std::function<void()>;

  // Per second; each slide runs until its t reaches 1.
  static constexpr float kDownSpeed = 0.65f;     // slide out and back: about 1.54 s
  static constexpr float kOverlaySpeed = 1.65f;  // the how-to overlay: about 0.61 s
  static constexpr float kSideSpeed = 2;         // settings and language slides: 0.5 s

  // Scene values. Both objects rest at their local origin.
  engine::Ref<engine::GameObject> image;  // the title picture
  engine::Ref<engine::GameObject> text;   // the title text
  float sideMove = 0;          // picture's local x with the settings out, before the aspect fit
  float downMove = 0;          // picture's local y once slid out
  float textMove = 0;          // text's local y once slid out (times LanguageMulti)
  float sideMove2 = 0;         // picture's local x with the language screen out
  engine::Ref<MainMenu> menu;  // its buttons hide during side slides
  engine::Ref<engine::SpriteRenderer> overlay;   // the dark overlay behind the how-to pages
  engine::Ref<engine::SpriteRenderer> overlay2;  // the black overlay behind the languages

  static inline bool AnimatedOut = false;  // the picture has slid down out of view
  static inline bool ShowingSettings = false;
  static inline bool ShowingLanguages = false;

  // 0.9 in Chinese, else 1: scales how far the title text slides.
  static float LanguageMulti();

  void Awake() override;
  void OnEnable() override;

  // Each starts its slide on the scene's instance; without one the callback runs at once.
  static void HideImage(Callback callback);
  static void ShowImage(Callback callback);
  static void SetOverlayActive(bool show, Callback callback);
  // The side slides, started by the settings menu and the language screen on themselves.
  // Without an instance they only set the flags and run the callback.
  static engine::Routine SettingsAnim(bool showSettings, Callback callback, bool justAShuffle);
  static engine::Routine LanguageAnim(bool showLanguages, Callback callback, bool justAShuffle);

  engine::Routine HideImageAnim(Callback callback);
  engine::Routine ShowImageAnim(Callback callback);
  engine::Routine OverlayAnim(bool show, Callback callback);

 private:
  enum class Side { Settings, Languages };
  static engine::Routine SideAnim(Side side, bool show, Callback callback, bool justAShuffle);
  void Place(const engine::Vector3& imagePos, const engine::Vector3& textPos);
};

}  // namespace game
