/*
 * Two calls set opposite flags, and the frame update turns whichever flag is set into an animator
 * trigger; with no animator set, the triggers are skipped.
 */
#include "levels/level3/start_animation.h"

#include "engine/animation/animator.h"

namespace game {

using namespace engine;

void StartAnimation::Start() {
  animating = false;
  notanimating = false;
}

void StartAnimation::Animate() {
  animating = true;
  notanimating = false;
}

void StartAnimation::DontAnimate() {
  animating = false;
  notanimating = true;
}

void StartAnimation::Update() {
  Animator* a = anim.get();
  if (animating && a) a->SetTrigger("startMoving");
  if (notanimating) {
    animating = false;
    if (a) a->SetTrigger("stopMoving");
  }
}

}  // namespace game
