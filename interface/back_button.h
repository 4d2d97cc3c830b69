#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class Image;
}

namespace game {

// The on-screen way out of a close-up room: armed by the room's entry, faded in after a
// short delay, hidden while something on screen must not be interrupted, pressed through
// the UI tap check. A press runs the room's exit once and disarms the button.
class BackButton : public HorvikSingleton<BackButton> {
 public:
  // A room camera that says whether the button may show at its current place.
  class IVisibleButton {
   public:
    virtual ~IVisibleButton() = default;
    virtual bool ButtonVisible() const = 0;
  };

  // Shown or fading in (set when a fade in starts, also during its delay); read by a
  // developer camera.
  static inline bool visible = false;
  // A room has armed the button and it has not been pressed since.
  static inline bool TriggeredButton = false;
  // Keeps the button hidden: set by the exit to the intro, cleared when the title starts.
  static inline bool DontShowButton = false;
  // Seconds from Show until the arrow fades in.
  static constexpr float wfs = 0.85f;

  // Scene values.
  engine::Ref<engine::Image> buttonImage;  // the arrow
  // The arrow's scale over the press pulse, for t 0 to just past 1.
  engine::AnimationCurve scaling{
      {engine::Keyframe(0, 1), engine::Keyframe(0.5f, 1.15f), engine::Keyframe(1, 1)}};

  std::function<void()> exitAction;           // the armed room's way out
  bool fading = false;                        // a fade in or out runs
  engine::Ref<IVisibleButton> visibleButton;  // may be empty: no camera has a say
  bool wasPressedDown = false;                // the last UI press began on the visible arrow

  // Arms the button: the exit a press runs, the arrow's roll in degrees and the source
  // that may hide it (null for none; it must be a scene component). Nothing when the
  // scene has no back button.
  static void Show(std::function<void()> exitAction, float angle, IVisibleButton* visibleButton);
  // Enables or disables the arrow image at once, bypassing the fades.
  static void VisToggle(bool show);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // onUITap: true for a press, false for a release that hit the canvas UI.
  void OnUITap(bool down);
  // Whether nothing on screen keeps the button hidden now.
  bool MayShow() const;

  engine::Routine Press();
  engine::Routine FadeIn(float wait);
  engine::Routine FadeOut();

 private:
  void SetAlpha(float alpha);
  void SetImageEnabled(bool on);

  // A newer fade (or pulse) makes an older one end untouched; a disable ends them all.
  std::uint32_t fadeGeneration_ = 0;
  std::uint32_t pulseGeneration_ = 0;
  bool pulsing_ = false;  // the press pulse owns the arrow's scale
};

}  // namespace game
