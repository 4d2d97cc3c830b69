/*
 * Starts the motion by firing a trigger, leaving what moves to the animator's own transitions.
 */
#include "levels/level1/play_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

void PlayAnimation::Animate() {
  if (engine::Animator* a = anim.get()) {
    // The name must match a trigger parameter of the animator.
    a->SetTrigger("startMoving");
  } else {
    saidNoAnimator_.Warn("PlayAnimation '{0}': no animator set; nothing moves",
                         gameObject()->name());
  }
}

}  // namespace game
