/*
 * Polls the clock every frame and switches a PlayPause to match the opening hours.
 */
#include "effects/motion/meteor_shower.h"

#include "effects/motion/play_pause.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

bool MeteorShower::ClockShopIsOpen() const {
  const Clock* c = clock.get();
  if (!c) return false;
  // A minute angle of 1260 is hour 3.5, half past three.
  const float hour = c->MinuteAngle() / 360.0f;
  // The range cannot wrap past 12: with x above y no hour passes.
  return hour >= hours.x && hour <= hours.y;
}

void MeteorShower::Awake() {
  if (!clock) {
    Debug::LogWarning("MeteorShower on {0}: no clock set; no meteors fall", gameObject()->name());
  }
  if (!playPause) {
    Debug::LogWarning("MeteorShower on {0}: no particle switch set", gameObject()->name());
  }
}

// Emission stays off until Update has read the clock.
void MeteorShower::OnEnable() {
  if (PlayPause* p = playPause.get()) p->Pause();
}

void MeteorShower::Update() {
  PlayPause* p = playPause.get();
  if (!p) return;
  if (ClockShopIsOpen()) {
    p->Play();
  } else {
    p->Pause();
  }
}

}  // namespace game
