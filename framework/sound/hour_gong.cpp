/*
 * Watches a clock's rounded time each frame and posts a bell event when the hour moves forward.
 * The change counts only if the minute was first seen near 45, which keeps small movements around
 * the full hour from ringing. Start records the opening hour, so the first frame does not see a
 * change.
 */
#include "framework/sound/hour_gong.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/clock/clock.h"
#include "framework/core/horvik_math.h"
#include "framework/sound/audio_manager.h"

namespace game {

void HourGong::Start() {
  const Clock* c = clock.get();
  if (!c) {
    engine::Debug::LogWarning("HourGong on {0}: no clock set", gameObject()->name());
    return;
  }
  currentHour = c->GetTime().RoundedTime().hour;
}

void HourGong::LateUpdate() {
  const Clock* c = clock.get();
  if (!c) return;
  if (!beenFarEnough) {
    float minute = c->GetTime().RoundedTime().minute;
    // Both bounds are exclusive. Once set, the flag holds until the hour changes, even if the hand
    // moves back.
    beenFarEnough = minute > 43.0f && minute < 47.0f;
  }
  float h = c->GetTime().RoundedTime().hour;
  if (HorvikMath::SameAs(h, currentHour)) return;
  // Forward across the dial's top counts (11 to 0); backward across it (0 to 11) does not.
  bool forward = (h > currentHour && !(currentHour == 0.0f && h == 11.0f)) ||
                 (currentHour == 11.0f && h == 0.0f);
  if (beenFarEnough && forward) {
    AudioManager::Instance()->TriggerEvent(isLevel3 ? "tower_chime" : "world_level1_bell");
  }
  // Runs for silent changes too: after going back from 4 to 3, the minute must show 44 to 46 again
  // before 4 rings.
  currentHour = h;
  beenFarEnough = false;
}

}  // namespace game
