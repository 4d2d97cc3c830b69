/*
 * While animating, a trigger consumed by a transition is set again next frame.
 */
#include "levels/level1/animate_lights_well.h"

#include "engine/animation/animator.h"

namespace game {

void AnimateLightsWell::Update() {
  if (!animating_) return;
  if (engine::Animator* a = anim.get()) a->SetTrigger("isClosing");
}

}  // namespace game
