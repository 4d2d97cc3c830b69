/*
 * Moves the spark from point to point once isSparky is set, then returns it to the start and
 * requests the machine's answer. Update holds the whole run; current and sound carry its progress
 * between frames.
 */
#include "levels/level3/morse_spark.h"

#include <algorithm>

#include "effects/motion/play_pause.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/morse_machine.h"

namespace game {

using namespace engine;

void MorseSpark::Awake() {
  realSpeed = speed;
  if (PlayPause* p = spark.get()) p->Pause();
}

void MorseSpark::Update() {
  if (!isSparky) return;
  if (!sound) {
    AudioManager::Instance()->TriggerEvent("cs_bug_move_start", gameObject());
    sound = true;
  }
  if (PlayPause* p = spark.get()) p->Play();
  // A wire with fewer points ends at its last one.
  const int points = std::min(kPoints, static_cast<int>(path.size()));
  if (current < points) {
    const Transform* target = path[current].get();
    // An empty point counts as reached, so the run passes over it.
    const Vector3 goal = target ? target->position() : transform()->position();
    // Exact comparison works because MoveTowards lands on the goal instead of overshooting it.
    if (transform()->position() != goal) {
      transform()->SetPosition(
          Vector3::MoveTowards(transform()->position(), goal, realSpeed * Time::deltaTime()));
    } else {
      ++current;
    }
  }
  // Tested after the step, so the last arrival ends the run in the same frame, and an empty path
  // ends at once.
  if (current >= points) {
    if (PlayPause* p = spark.get()) p->Pause();
    if (const GameObject* start = startPos.get()) {
      transform()->SetPosition(start->transform()->position());
    }
    if (MorseMachine* machine = morseMan.get()) StartRoutine(machine->MorseResponse());
    // Cleared so that the next run starts at the first point with its sound.
    current = 0;
    AudioManager::Instance()->TriggerEvent("cs_bug_move_stop", gameObject());
    isSparky = false;
    sound = false;
  }
}

}  // namespace game
