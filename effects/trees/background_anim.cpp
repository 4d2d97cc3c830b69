/*
 * Advances one wind state per frame and poses all its trees with it, so they share the same force
 * and time.
 */
#include "effects/trees/background_anim.h"

#include "effects/trees/tree_anim.h"
#include "effects/wind_and_force.h"
#include "engine/core/time.h"

namespace game {

void BackgroundAnim::Start() {
  for (const auto& ref : trees) {
    // AnimUpdate moves only pieces measured here.
    if (TreeAnim* tree = ref.get()) tree->Setup();
  }
}

void BackgroundAnim::Update() {
  WindAndForce::Follow(momentum, myForce, animTime, engine::Time::deltaTime());
  for (const auto& ref : trees) {
    if (TreeAnim* tree = ref.get()) tree->AnimUpdate(animTime, myForce, false);
  }
}

}  // namespace game
