/*
 * On each enable, copies the playback position of the tagged room clock's animator to this clock's
 * own, once and without following it afterwards.
 */
#include "interface/ui_clock.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

using namespace engine;

void UI_Clock::OnEnable() {
  if (!animator) animator = GetComponent<Animator>();
  GameObject* roomClock = GameObject::FindWithTag(kSyncTag);
  if (!roomClock) return;
  Animator* source = roomClock->GetComponent<Animator>();
  Animator* own = animator.get();
  if (!source || !own) {
    saidNoAnimator_.Warn("UI_Clock '{0}': {1} has no animator; the clock is not synced",
                         gameObject()->name(),
                         source ? "this clock" : "'" + roomClock->name() + "'");
    return;
  }
  // The whole part counts finished loops and the fraction is the position: 2.25 is a quarter into
  // the third loop.
  const float t = source->GetCurrentAnimatorStateInfo(0).normalizedTime;
  own->Play(own->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, t);
}

}  // namespace game
