/*
 * Moves the ladder from the place recorded in Awake to its target, over several frames in Descent
 * or at once in AlreadySolved. MovingDown is shared by all ladders, while moving_ tells this one
 * whether the descent is its own to finish when disabled.
 */
#include "levels/level3/ladder.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void Ladder::Awake() {
  if (const Transform* l = ladder.get()) startPos = l->position();
}

void Ladder::MoveDown() {
  Transform* l = ladder.get();
  if (!l) return;
  AudioManager::Instance()->TriggerEvent("ladder_down", l->gameObject());
  StartRoutine(Descent());
}

void Ladder::AlreadySolved() {
  Transform* l = ladder.get();
  const Transform* t = target.get();
  if (l && t) l->SetPosition(t->position());
}

void Ladder::OnDisable() {
  // Leaving mid-descent: the ladder ends where it was going, and nothing waits on it.
  if (!moving_) return;
  moving_ = false;
  MovingDown = false;
  AlreadySolved();
}

Routine Ladder::Descent() {
  MovingDown = true;
  moving_ = true;
  float t = 0;
  bool sounded = false;
  while (true) {
    Transform* l = ladder.get();
    const Transform* to = target.get();
    if (!l || !to) break;
    // With speed 1.5, a frame of 0.15 seconds adds 0.1 to t. The lower bound avoids a division by
    // zero, so a speed of 0 ends the descent almost at once.
    t += Time::deltaTime() / (speed > 0 ? speed : 1e-6f);
    l->SetPosition(Vector3::Lerp(startPos, to->position(), curve.Evaluate(t)));
    if (!sounded && t >= soundTime) {
      sounded = true;
      AudioManager::Instance()->TriggerEvent("_01basement_barrel_full", l->gameObject());
    }
    co_await NextFrame();
    if (t >= 1) break;
  }
  moving_ = false;
  MovingDown = false;
}

}  // namespace game
