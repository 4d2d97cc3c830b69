/*
 * Has the animator sort its trees, then makes at least one pooled copy a frame until done.
 */
#include "effects/trees/tree_pool_filler.h"

#include "effects/trees/tree_animator.h"

namespace game {

void TreePoolFiller::Update() {
  TreeAnimator* trees = animator.get();
  if (trees) trees->PrepareSegments();
  if (!trees || trees->GrowPools(copiesPerFrame < 1 ? 1 : copiesPerFrame)) SetEnabled(false);
}

}  // namespace game
