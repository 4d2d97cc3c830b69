/*
 * Holds an empty handler on the tap event from enable to disable.
 */
#include "levels/level2/letter_move.h"

#include "framework/input/controll.h"

namespace game {

void LetterMove::OnEnable() {
  Controll::onTappedCollider.Add(this, [](engine::Collider*, bool) {});
}

void LetterMove::OnDisable() { Controll::onTappedCollider.Remove(this); }

}  // namespace game
