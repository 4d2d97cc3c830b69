/*
 * Replays the state that layer 0 is already in from a random normalized time, on each enable.
 */
#include "effects/motion/animator_offset.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void AnimatorOffset::OnEnable() {
  Animator* animator = GetComponent<Animator>();
  if (!animator || !animator->controller()) {
    Debug::LogWarning("AnimatorOffset on {0}: no animator with a controller to offset",
                      gameObject()->name());
    return;
  }
  // The last argument is a fraction of the state's length: 0.25 starts a quarter of the way in.
  animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, Random::value());
}

}  // namespace game
