/*
 * Resolves the SwipeVertical on swipeH into a reference that SwitchSwipe then enables or disables.
 */
#include "levels/level1/rotate_calendar_wheel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/cameras/swipe_vertical.h"

namespace game {

void RotateCalendarWheel::FindSwipe() {
  // Cleared first, so a lookup without a holder can't leave an earlier swipe to be switched.
  swipeHolder = nullptr;
  engine::GameObject* holder = swipeH.get();
  if (!holder) return;
  swipeHolder = holder->GetComponent<SwipeVertical>();
  if (!swipeHolder) {
    engine::Debug::LogWarning(
        "RotateCalendarWheel on {0}: swipeH carries no SwipeVertical; no swipe rests",
        gameObject()->name());
  }
}

void RotateCalendarWheel::SwitchSwipe(bool on) {
  if (SwipeVertical* swipe = swipeHolder.get()) swipe->SetEnabled(on);
}

}  // namespace game
