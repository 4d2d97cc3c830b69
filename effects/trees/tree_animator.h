#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class HubSegmentManager;
class TreeAnim;

// A hub's forest. When the hub starts (or ahead, while it is hidden), the placed tree
// sprites are sorted into the 24 hub segments and switched off, and a pool of 100
// animated copies is made per tree type; late in every frame the segments near the
// view borrow copies from the pools, the ones leaving it give them back, and every lent
// tree follows the shared wind.
// Nothing is made or destroyed while playing.
class TreeAnimator : public HorvikSingleton<TreeAnimator> {
 public:
  class TreeSegment;

  static constexpr int kPoolSize = 100;  // copies per tree type

  // A placed tree's type is the index of its sprite here (0 when absent).
  std::vector<std::shared_ptr<engine::Sprite>> treeTypes;
  // One template per tree type; an empty entry leaves that type's trees plain sprites.
  std::vector<engine::Ref<engine::GameObject>> templates;

  // Extra scale by distance m from the hub's axis: (m * distanceFactor)^distancePow,
  // plus clamp01(1 - m * frontFactor)^frontPow; each power clamped to 0.1..10.
  float distanceFactor = 0;
  float distancePow = 1;
  bool scaleAtDistance = false;
  float frontFactor = 0;
  float frontPow = 1;
  bool scaleFront = false;

  engine::Ref<engine::Transform> treeGroup;           // the placed trees lie below it
  engine::Ref<engine::Transform> deadTrees;           // the trees never animated lie below it
  std::vector<engine::Ref<engine::Transform>> pines;  // the placed trees' sprites
  std::vector<engine::Ref<engine::Transform>> deads;  // the dead trees' sprites
  bool setup = false;
  bool collectedTrees = false;
  // A TreePoolFiller makes the pools ahead: the hub's start then copies only the trees
  // its segments borrow, and a pool grows when a segment asks for more than it has.
  bool poolsAhead = false;

  // The hub's segment manager; empty: the scene's, else the view is taken to face 0
  // degrees (warned once).
  engine::Ref<HubSegmentManager> segmentManager;

  float animTime = 0;  // wind time, seconds
  float myForce = 0;   // the wind as the trees feel it
  float momentum = 0;

  std::vector<TreeSegment> segments;  // 24 once the hub has started

  // Per tree type (the type is the index), its pooled copies; empty for a type without
  // a template. Rebuilt by each hub's start.
  static inline std::vector<std::vector<engine::Ref<TreeAnim>>> treeAnims;
  static inline bool hide = false;  // trees hidden by the developer toggle

  // Hiding switches every segment off at once; showing is left to the next late update.
  static void HideShowAll(bool hideTrees);
  // The first parked copy of that type; null when the pool is exhausted or there is none.
  // A pool not yet complete makes its next copy instead of running dry.
  static TreeAnim* GetTreeAnim(int treeType);

  // Makes up to budget more pooled copies (all that are missing when budget < 0), so a
  // hub that is shown later finds its pools made; true once they are complete.
  bool GrowPools(int budget);
  // Sorts the placed trees into the segments and switches them off ahead of the hub's
  // start, while the hub is hidden: its first showing then neither wakes nor sorts them.
  // Does nothing once the hub has started.
  void PrepareSegments();

  float GetExtraScale(const engine::Vector3& pos) const;
  // The segments' late work; forced, it places every lent tree again and rescales the
  // dead trees (after a settings change).
  void TreeUpdate(bool forceUpdate = false);
  // The segment the view faces now.
  int CurrentSegment();

  TreeAnimator();
  TreeAnimator(const TreeAnimator& other);
  ~TreeAnimator() override;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void HubStart();
  void BeginPools();
  TreeAnim* GrowPool(std::size_t type);  // one more copy; null when it cannot
  bool Pooled(std::size_t type) const;   // the type has a template with a TreeAnim
  void CollectTrees();
  void PlaceTrees(bool ahead);
  void ScaleDeadTrees();
  void DeactivateAll();
  WarnOnce saidNoManager_;
  std::size_t poolType_ = 0;  // the pool GrowPools fills next
  bool poolsDone_ = false;
  // The animator whose trees PrepareSegments placed: a copy places its own again.
  const TreeAnimator* segmentsReadyBy_ = nullptr;
  // The animator whose copies treeAnims holds: a pool begun ahead of a hub's start is
  // kept by that start.
  static inline engine::Ref<TreeAnimator> poolOwner_;
};

}  // namespace game

#include "effects/trees/tree_segment.h"  // IWYU pragma: keep (segments holds them)
