/*
 * Two scene helpers that act once per engine callback and only log a warning when their component
 * is absent. SetClockTime picks one of two start times by the active sister, and
 * ClockHandsSolution switches on the minute hand's animator.
 */
#include "framework/clock/clock_setups.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/core/sister_set.h"

namespace game {

void SetClockTime::OnEnable() {
  Clock* clock = gameObject()->GetComponent<Clock>();
  if (!clock) {
    engine::Debug::LogWarning("SetClockTime on {0}: no Clock on the object", gameObject()->name());
    return;
  }
  // Runs on every enabling, so enabling the object again puts the clock back to this time.
  clock->SetTime(SisterSet::Brenna() ? brennaStartTime : isoldeStartTime);
}

void ClockHandsSolution::Start() {
  engine::GameObject* hand = minuteHand.get();
  engine::Animator* animator = hand ? hand->GetComponent<engine::Animator>() : nullptr;
  if (!animator) {
    engine::Debug::LogWarning("ClockHandsSolution on {0}: no minute hand with an animator",
                              gameObject()->name());
    return;
  }
  animator->SetEnabled(true);
}

}  // namespace game
