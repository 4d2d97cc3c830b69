/*
 * Holds one segment's placed trees in parallel lists and pairs them with copies borrowed from the
 * pools. Coming into view borrows and poses the copies, leaving it parks them, and staying in view
 * changes nothing unless the update is forced.
 */
#include "effects/trees/tree_segment.h"

#include "effects/trees/tree_anim.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

TreeAnimator::TreeSegment::TreeSegment() {
  treePositions.reserve(kCapacity);
  treeTypes.reserve(kCapacity);
  animOffsets.reserve(kCapacity);
  anims.reserve(kCapacity);
}

void TreeAnimator::TreeSegment::AddTree(const engine::Vector3& pos, int type, float bearing) {
  treePositions.push_back(pos);
  treeTypes.push_back(type);
  animOffsets.push_back(bearing);
}

void TreeAnimator::TreeSegment::Activate(const TreeAnimator& owner) {
  active = true;
  for (std::size_t i = 0; i < treePositions.size(); ++i) {
    // Stopping at the first miss instead of skipping it keeps anims[i] the copy for
    // treePositions[i], which the forced update relies on.
    TreeAnim* tree = GetTreeAnim(treeTypes[i]);
    // The rest of the segment stays bare, trees of other types included.
    if (!tree) break;
    // The phase makes 40 full turns round the hub: a bearing of 0.25 gives 10 turns, about 62.8.
    // The forced update must use the same formula.
    tree->SetActive(owner.transform()->TransformPoint(treePositions[i]),
                    animOffsets[i] * 2.0f * engine::Mathf::PI * 40.0f);
    tree->AnimUpdate(owner.animTime, owner.myForce, true);
    anims.emplace_back(tree);
  }
}

void TreeAnimator::TreeSegment::Deactivate() {
  active = false;
  for (const auto& ref : anims) {
    if (TreeAnim* tree = ref.get()) tree->SetInActive();
  }
  anims.clear();
}

void TreeAnimator::TreeSegment::UpdateSegment(bool visible, bool forceUpdate,
                                              const TreeAnimator& owner) {
  if (visible && !active) {
    Activate(owner);
  } else if (visible && forceUpdate) {
    // Lent trees pair up with the placed ones in order.
    for (std::size_t i = 0; i < anims.size() && i < treePositions.size(); ++i) {
      if (TreeAnim* tree = anims[i].get()) {
        tree->SetActive(owner.transform()->TransformPoint(treePositions[i]),
                        animOffsets[i] * 2.0f * engine::Mathf::PI * 40.0f);
      }
    }
  } else if (!visible && active) {
    Deactivate();
  }
}

}  // namespace game
