/*
 * Runs one shared arrow button through arming, fading, pressing and disarming. Show stores the
 * exit and starts the delayed fade in; from then on Update compares MayShow with `visible` each
 * frame and starts whichever fade is missing. A press and its release arrive through OnUITap, and
 * Press disarms the button before it runs the exit. Fades and pulses are routines that can
 * overlap, so each takes a number from a counter when it starts and quits once the counter has
 * moved on.
 */
#include "interface/back_button.h"

#include <utility>

#include "effects/stair_bug.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "framework/input/ui_manager.h"
#include "interface/ui_item.h"
#include "levels/level1/moth.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/morse_machine.h"

namespace game {

using namespace engine;

namespace {
// 1 / 1.25 = 0.8; with 0.02 s frames t grows by 0.025 a frame, about 40 frames for a whole fade.
constexpr float kFadeSpeed = 1.25f;  // per second: a fade or the pulse takes 0.8 s
constexpr float kShownAlpha = 0.5f;
}  // namespace

void BackButton::Show(std::function<void()> exitAction, float angle,
                      IVisibleButton* visibleButton) {
  BackButton* button = Inst();
  if (!button) return;
  TriggeredButton = true;
  button->exitAction = std::move(exitAction);
  if (Image* image = button->buttonImage.get()) {
    image->transform()->SetLocalEulerAngles(Vector3(0, 0, angle));
  }
  // A disabled button stays armed; the frame rule fades it in once it is enabled again.
  if (button->isActiveAndEnabled()) button->StartRoutine(button->FadeIn(wfs));
  button->visibleButton = visibleButton;
  // The stored reference is empty although a source was passed in, so MayShow will treat the
  // button as having no source.
  if (visibleButton && !button->visibleButton) {
    Debug::LogWarning(
        "BackButton '{0}': the visibility source is no scene component; the button ignores it",
        button->gameObject()->name());
  }
}

void BackButton::VisToggle(bool show) {
  if (BackButton* button = Inst()) button->SetImageEnabled(show);
}

void BackButton::Awake() {
  HorvikSingleton<BackButton>::Awake();
  if (!buttonImage) {
    Debug::LogWarning("BackButton '{0}': no button image set; the button shows nothing",
                      gameObject()->name());
  }
}

void BackButton::OnEnable() {
  SetImageEnabled(false);
  UIManager::onUITap.Add(this, [this](bool down) { OnUITap(down); });
}

void BackButton::OnDisable() {
  UIManager::onUITap.Remove(this);
  // Routines outlive a disabled component and stop mid-way with a deactivated object:
  // either would leave `fading` or `visible` stuck and the button hidden for good.
  ++fadeGeneration_;
  // A routine holding number 4 finds 5 here when it next wakes and returns before it touches the
  // image or the flags reset below.
  ++pulseGeneration_;
  fading = false;
  visible = false;
  wasPressedDown = false;
  SetImageEnabled(false);
  // Only a pulse cut short leaves the arrow at an odd scale; one that ran out has already ended on
  // the curve's last value.
  if (pulsing_) {
    pulsing_ = false;
    if (Image* image = buttonImage.get()) image->transform()->SetLocalScale(Vector3(1, 1, 1));
  }
}

void BackButton::Update() {
  // A change of MayShow during a fade is not lost: the first Update after the fade compares again
  // and starts the opposite one.
  if (!TriggeredButton || fading) return;
  const bool mayShow = MayShow();
  if (mayShow && !visible) {
    StartRoutine(FadeIn(0));
  } else if (!mayShow && visible) {
    StartRoutine(FadeOut());
  }
}

bool BackButton::MayShow() const {
  // One of these is enough to hide the arrow, and they come before the room's own source, which
  // can only hide it further.
  if (UIItem::AnyItemVisible() || StairBug::NoTapWhileClimbing || Moth::NoTapWhileFlying ||
      MorseMachine::NoTapWhileMorsing || BirdBeakAnim::NoTapWhileSinging || DontShowButton) {
    return false;
  }
  const IVisibleButton* source = visibleButton.get();
  return !source || source->ButtonVisible();
}

void BackButton::OnUITap(bool down) {
  if (down) {
    Image* image = buttonImage.get();
    // `visible` is already false while the arrow fades out, so a press on the fading arrow does
    // not count.
    wasPressedDown = visible && image && UIManager::PointAt(image->gameObject());
    return;
  }
  const bool fire = wasPressedDown && visible;
  // Cleared before the press runs, so one press fires at most once.
  wasPressedDown = false;
  if (fire) StartRoutine(Press());
}

Routine BackButton::Press() {
  const std::uint32_t generation = ++pulseGeneration_;
  // Disarmed before the exit runs: an exit that calls Show sets this flag and the source anew, and
  // clearing them afterwards would wipe out that arming.
  TriggeredButton = false;
  visibleButton = nullptr;
  // A copy: the exit may arm the button again and replace the stored action.
  const std::function<void()> action = exitAction;
  if (action) action();
  // The exit may have switched the button off (its disable has tidied up) or armed it
  // again (its fade in stands).
  if (generation != pulseGeneration_ || !isActiveAndEnabled()) co_return;
  // Update ignores a disarmed button, so the fade out has to be started here.
  if (!TriggeredButton) StartRoutine(FadeOut());

  pulsing_ = true;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kFadeSpeed;
    const float s = scaling.Evaluate(t);
    if (Image* image = buttonImage.get()) image->transform()->SetLocalScale(Vector3(s, s, s));
    co_await NextFrame();
    // `pulsing_` is left alone, since by now it belongs to the newer pulse or has been cleared by
    // OnDisable.
    if (generation != pulseGeneration_) co_return;
  }
  pulsing_ = false;
}

Routine BackButton::FadeIn(float wait) {
  const std::uint32_t generation = ++fadeGeneration_;
  // Set before the wait, so Update starts no fade of its own during the delay.
  fading = true;
  visible = true;
  if (wait > 0) {
    co_await WaitForSeconds(wait);
    // The button may have been pressed, armed again or disabled during the wait; the flags are
    // then no longer this fade's to change.
    if (generation != fadeGeneration_) co_return;
  }
  SetImageEnabled(true);
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kFadeSpeed;
    SetAlpha(Mathf::SmoothStep(0, kShownAlpha, t));
    co_await NextFrame();
    if (generation != fadeGeneration_) co_return;
  }
  fading = false;
}

Routine BackButton::FadeOut() {
  const std::uint32_t generation = ++fadeGeneration_;
  fading = true;
  SetImageEnabled(true);
  visible = false;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kFadeSpeed;
    SetAlpha(Mathf::SmoothStep(kShownAlpha, 0, t));
    co_await NextFrame();
    if (generation != fadeGeneration_) co_return;
  }
  // Switched off only after the last step, or the arrow would vanish instead of fading.
  SetImageEnabled(false);
  fading = false;
}

void BackButton::SetAlpha(float alpha) {
  // Sets the whole colour, so any tint on the image is replaced by white.
  if (Image* image = buttonImage.get()) image->SetColor(Color(1, 1, 1, alpha));
}

void BackButton::SetImageEnabled(bool on) {
  if (Image* image = buttonImage.get()) image->SetEnabled(on);
}

}  // namespace game
