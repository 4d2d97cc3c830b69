/*
 * Update watches the animator's first layer and switches the object off past the halfway mark;
 * OnDisable then does the destroying, whichever way the object was disabled.
 */
#include "effects/meshes/puff.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

void Puff::StopAnimator() {
  if (engine::Animator* a = animator.get()) a->SetEnabled(false);
}

void Puff::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void Puff::Update() {
  playing = true;
  engine::Animator* a = animator.get();
  if (!a) {
    warnedAnimator_.Warn("Puff on {0}: no animator; the puff stays", gameObject()->name());
    return;
  }
  if (a->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.5f) {
    StopAnimator();
    gameObject()->SetActive(false);  // OnDisable removes it
  }
}

void Puff::OnDisable() {
  // An object disabled before its first Update has not started playing and is kept.
  if (!playing) return;
  StopAnimator();
  engine::Destroy(gameObject());
}

}  // namespace game
