/*
 * On a tap start over touchCol, shifts moveObject by kAway from its recorded place, and the next
 * release of mouse button 0 puts it back.
 */
#include "puzzles/move_triggers_away.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

void MoveTriggersAway::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

void MoveTriggersAway::OnDisable() { Controll::onTappedCollider.Remove(this); }

void MoveTriggersAway::Start() {
  if (GameObject* moved = moveObject.get()) {
    triggerPos = moved->transform()->position();
  } else {
    Debug::LogWarning("MoveTriggersAway on {0}: no moveObject to move", gameObject()->name());
  }
}

void MoveTriggersAway::OnTappedCollider(Collider* collider, bool tapStart) {
  // While isActive is set a further press is ignored, so one hold gives one move.
  if (!tapStart || isActive || !collider || collider != touchCol.get()) return;
  isActive = true;
  if (GameObject* moved = moveObject.get()) {
    // The offset is added to the stored rest position, not the current one, so repeated presses
    // cannot add up.
    moved->transform()->SetPosition(triggerPos + Vector3(0, 0, kAway));
  }
}

void MoveTriggersAway::Update() {
  if (!Input::GetMouseButtonUp(0) || !isActive) return;
  if (GameObject* moved = moveObject.get()) moved->transform()->SetPosition(triggerPos);
  isActive = false;
}

}  // namespace game
