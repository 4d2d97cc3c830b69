#pragma once

#include <vector>

#include "effects/trees/tree_animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace game {

class TreeAnim;

// The placed trees of one hub segment and the pooled copies lent to it while it is in
// view. Inactive with nothing lent, or active with what the pools could give.
class TreeAnimator::TreeSegment {
 public:
  static constexpr std::size_t kCapacity = 100;

  bool active = false;
  std::vector<engine::Vector3> treePositions;  // in the tree animator's frame
  std::vector<int> treeTypes;
  std::vector<float> animOffsets;  // bearing round the hub, 0..1
  std::vector<engine::Ref<TreeAnim>> anims;

  TreeSegment();

  void AddTree(const engine::Vector3& pos, int type, float bearing);
  // Lends copies as the segment comes into view and returns them as it leaves.
  void UpdateSegment(bool visible, bool forceUpdate, const TreeAnimator& owner);
  // Parks every lent copy and empties the list.
  void Deactivate();

 private:
  void Activate(const TreeAnimator& owner);
};

}  // namespace game
