/*
 * Answers whether the clock shows the trigger time, and leaves the room for the hub when told that
 * the clock is solved.
 */
#include "framework/story/intro_scene_switch.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/rooms/room.h"

namespace game {

bool IntroSceneSwitch::ItsTheRightTime() const {
  const Clock* c = clock.get();
  if (!c) {
    // Polled every frame of a drag: said once.
    saidNoClock_.Warn("IntroSceneSwitch on '{0}': no clock set; the time counts as wrong",
                      gameObject()->name());
    return false;
  }
  return c->GetTime().SameAs(triggertime);
}

void IntroSceneSwitch::ClockIsSolved() {
  if (triggered) return;
  // Set before the exit, so a call made during it returns at once. It stays set even if no room
  // was found.
  triggered = true;
  TriggerResponse();
}

void IntroSceneSwitch::TriggerResponse() {
  if (Room* r = room.get()) {
    r->Exit(Room::Name::_01_Hub);
  } else {
    engine::Debug::LogWarning("IntroSceneSwitch on '{0}': no room set; the intro cannot end",
                              gameObject()->name());
  }
}

}  // namespace game
