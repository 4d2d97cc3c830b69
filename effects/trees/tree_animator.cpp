/*
 * Sorts a hub's placed tree sprites into segments, fills pools of animated copies per tree type,
 * and late in each frame lets segments borrow or return copies before moving the lent ones with
 * the wind. HubStart does the whole set-up, but PrepareSegments and GrowPools can do the sorting
 * and copying earlier, and HubStart then keeps what they made. The pools are static and so shared
 * by all animators; poolOwner_ tells whose copies they hold, and another animator that starts
 * begins them anew. TreeUpdate does nothing until HubStart has set setup.
 */
#include "effects/trees/tree_animator.h"

#include <algorithm>
#include <string>

#include "effects/lod/hub_segment_manager.h"
#include "effects/trees/tree_anim.h"
#include "effects/wind_and_force.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

TreeAnimator::TreeAnimator() = default;
TreeAnimator::TreeAnimator(const TreeAnimator& other) = default;
TreeAnimator::~TreeAnimator() = default;

// TreeUpdate returns at once while hide is set, so it could no longer take back lent copies; that
// is why hiding does it here. Afterwards the segments are inactive, and the first update with hide
// cleared lends to the visible ones again.
void TreeAnimator::HideShowAll(bool hideTrees) {
  hide = hideTrees;
  if (!hideTrees) return;
  if (TreeAnimator* animator = Inst()) animator->DeactivateAll();
}

TreeAnim* TreeAnimator::GetTreeAnim(int treeType) {
  // Also covers a call before any pool was begun, when treeAnims is still empty.
  if (treeType < 0 || static_cast<std::size_t>(treeType) >= treeAnims.size()) return nullptr;
  for (const auto& ref : treeAnims[static_cast<std::size_t>(treeType)]) {
    TreeAnim* tree = ref.get();
    if (tree && !tree->active) return tree;
  }
  // The copies not made yet stand parked after the made ones.
  TreeAnimator* owner = poolOwner_.get();
  return owner ? owner->GrowPool(static_cast<std::size_t>(treeType)) : nullptr;
}

// Returns what is to be added to a scale of 1, ignoring height. At m = 50 with both factors 0.01,
// distancePow 2 and frontPow 1, the terms are 0.25 and 0.5, so a dead tree there gets scale 1.75.
float TreeAnimator::GetExtraScale(const Vector3& pos) const {
  const float m = Vector3(pos.x, 0, pos.z).magnitude();
  float extra = 0;
  if (scaleAtDistance)
    extra += Mathf::Pow(m * distanceFactor, Mathf::Clamp(distancePow, 0.1f, 10.0f));
  if (scaleFront) {
    // Beyond 1 / frontFactor the base would turn negative, which a fractional power cannot take;
    // the clamp makes this term 0 there.
    extra +=
        Mathf::Pow(Mathf::Clamp01(1.0f - m * frontFactor), Mathf::Clamp(frontPow, 0.1f, 10.0f));
  }
  return extra;
}

void TreeAnimator::Awake() {
  HorvikSingleton::Awake();
  if (engine::Application::isPlaying()) HubStart();
}

void TreeAnimator::HubStart() {
  if (!segmentManager) segmentManager = HubSegmentManager::Inst();
  CollectTrees();
  // Ahead of the hub, the filler makes the pools; else they are all made now.
  if (poolsAhead) {
    // Pools this animator has begun ahead are kept, even half filled; GetTreeAnim adds copies on
    // demand.
    if (poolOwner_.get() != this) BeginPools();
  } else {
    GrowPools(-1);
  }
  // Segments sorted ahead must not be sorted again: their sprites are switched off by now, so
  // PlaceTrees would pass over them and leave the cleared segments empty.
  if (segmentsReadyBy_ != this) {
    // Made in place, not copied: a copied list would lose its reserved room.
    segments.clear();
    segments.resize(HubSegmentManager::segmentCount);
    PlaceTrees(false);
  }
  ScaleDeadTrees();
  setup = true;
}

void TreeAnimator::PrepareSegments() {
  // The pool filler calls this every frame it runs, so all calls after the first must fall through
  // here.
  if (setup || segmentsReadyBy_ == this) return;
  if (HubSegmentManager* manager = segmentManager.get()) manager->SortAhead();
  CollectTrees();
  segments.clear();
  segments.resize(HubSegmentManager::segmentCount);
  PlaceTrees(true);
  segmentsReadyBy_ = this;
}

void TreeAnimator::CollectTrees() {
  // Both groups must be set before either is collected. Until then the flag stays clear and a
  // later call tries again.
  if (collectedTrees || !treeGroup || !deadTrees) return;
  collectedTrees = true;
  pines.clear();
  deads.clear();
  for (engine::SpriteRenderer* sprite :
       treeGroup->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    pines.emplace_back(sprite->transform());
  }
  for (engine::SpriteRenderer* sprite :
       deadTrees->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    deads.emplace_back(sprite->transform());
  }
}

void TreeAnimator::BeginPools() {
  poolOwner_ = engine::Ref<TreeAnimator>(this);
  poolType_ = 0;
  poolsDone_ = false;
  // Indexed by tree type, so a type without a template leaves the later types in place.
  const std::size_t types = std::max(treeTypes.size(), std::size_t{1});
  treeAnims.assign(types, {});
  std::string missing;
  for (std::size_t type = 0; type < types; ++type) {
    if (type >= templates.size()) {
      missing += (missing.empty() ? "" : ", ") + std::to_string(type);
      continue;
    }
    engine::GameObject* tmpl = templates[type].get();
    // An entry that is present but null is a deliberate gap and gives no warning, unlike a list
    // that is too short.
    if (tmpl && !tmpl->GetComponent<TreeAnim>()) {
      engine::Debug::LogWarning(
          "TreeAnimator on {0}: template {1} of tree type {2} has no TreeAnim; "
          "its trees stay plain sprites",
          gameObject()->name(), tmpl->name(), type);
    }
  }
  if (!missing.empty()) {
    engine::Debug::LogWarning(
        "TreeAnimator on {0}: no template for tree types {1}; "
        "their trees stay plain sprites",
        gameObject()->name(), missing);
  }
}

bool TreeAnimator::Pooled(std::size_t type) const {
  const engine::GameObject* tmpl = type < templates.size() ? templates[type].get() : nullptr;
  return tmpl && tmpl->GetComponent<TreeAnim>();
}

TreeAnim* TreeAnimator::GrowPool(std::size_t type) {
  if (type >= treeAnims.size() || treeAnims[type].size() >= static_cast<std::size_t>(kPoolSize) ||
      !Pooled(type))
    return nullptr;
  engine::GameObject* copy = engine::Instantiate(templates[type].get(), transform(), false);
  TreeAnim* tree = copy ? copy->GetComponent<TreeAnim>() : nullptr;
  if (!tree) return nullptr;
  // Setup runs on a copy that is switched on, even when its template is kept switched off.
  if (!copy->activeSelf()) copy->SetActive(true);
  tree->Setup();
  tree->SetInActive();
  auto& pool = treeAnims[type];
  // The first copy reserves room for the full pool, so later growth during play does not
  // reallocate the list.
  if (pool.capacity() < static_cast<std::size_t>(kPoolSize)) pool.reserve(kPoolSize);
  pool.emplace_back(tree);
  return tree;
}

// Resumes at poolType_, so the work can be spread over calls. With two pooled types and a budget
// of 12, eight calls make 96 copies of type 0, and the ninth makes its last 4 and 8 of type 1. A
// negative budget never reaches 0 and so runs to the end.
bool TreeAnimator::GrowPools(int budget) {
  if (poolOwner_.get() != this) BeginPools();
  for (; !poolsDone_ && poolType_ < treeAnims.size(); ++poolType_) {
    while (treeAnims[poolType_].size() < static_cast<std::size_t>(kPoolSize)) {
      if (budget == 0) return false;
      if (budget > 0) --budget;
      // A type that cannot be copied costs one unit of the budget and is then left for the next
      // type.
      if (!GrowPool(poolType_)) break;
    }
  }
  poolsDone_ = true;
  return true;
}

namespace {

// Whether tree would be active in the hierarchy once the animator is: every object
// above it that is not also above the animator is switched on.
bool ActiveWithAnimator(const engine::Transform* tree, const engine::Transform* animator) {
  for (const engine::Transform* t = tree; t && !animator->IsChildOf(t); t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
  }
  return true;
}

}  // namespace

void TreeAnimator::PlaceTrees(bool ahead) {
  for (const auto& ref : pines) {
    engine::Transform* tree = ref.get();
    if (!tree) continue;
    // Under a hidden hub activeInHierarchy is false for every tree, so the early pass asks instead
    // whether the tree would show along with the animator.
    if (ahead ? !ActiveWithAnimator(tree, transform()) : !tree->gameObject()->activeInHierarchy())
      continue;
    // The first matching entry wins, and null entries are skipped so that a tree without a sprite
    // does not match them.
    int type = 0;
    if (const auto* sprite = tree->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      for (std::size_t i = 0; i < treeTypes.size(); ++i) {
        if (treeTypes[i] && treeTypes[i] == sprite->sprite) {
          type = static_cast<int>(i);
          break;
        }
      }
    }
    // Must come before the sprite is switched off: a type without copies has nothing to replace it
    // with.
    if (!Pooled(static_cast<std::size_t>(type))) continue;
    // In the animator's frame, so a hub whose forest turns lends each tree where it stands.
    const Vector3 pos = transform()->InverseTransformPoint(tree->position());
    segments[static_cast<std::size_t>(HubSegmentManager::GetSegment(pos))].AddTree(
        pos, type, HubSegmentManager::Bearing(pos) / 360.0f);
    tree->gameObject()->SetActive(false);
  }
}

void TreeAnimator::ScaleDeadTrees() {
  for (const auto& ref : deads) {
    if (engine::Transform* tree = ref.get()) {
      // Sets the scale outright instead of multiplying it, so repeated forced updates do not add
      // up.
      tree->SetLocalScale(Vector3::one * (GetExtraScale(tree->position()) + 1.0f));
    }
  }
}

void TreeAnimator::DeactivateAll() {
  for (TreeSegment& segment : segments) {
    if (segment.active) segment.Deactivate();
  }
}

int TreeAnimator::CurrentSegment() {
  if (const HubSegmentManager* manager = segmentManager.get()) return manager->currentSegment;
  saidNoManager_.Warn(
      "TreeAnimator on {0}: no HubSegmentManager in the scene; "
      "the trees face 0 degrees",
      gameObject()->name());
  return 0;
}

void TreeAnimator::TreeUpdate(bool forceUpdate) {
  // The loop below indexes segments up to segmentCount, and the list may be empty before the
  // set-up.
  if (hide || !setup) return;
  const int current = CurrentSegment();
  for (int id = 0; id < HubSegmentManager::segmentCount; ++id) {
    segments[static_cast<std::size_t>(id)].UpdateSegment(HubSegmentManager::IsVisible(id, current),
                                                         forceUpdate, *this);
  }
  // Runs once per frame for the whole forest, after the lending, so copies borrowed in this frame
  // also take part in the step below.
  WindAndForce::Follow(momentum, myForce, animTime, engine::Time::deltaTime());
  for (const TreeSegment& segment : segments) {
    if (!segment.active) continue;
    for (const auto& ref : segment.anims) {
      if (TreeAnim* tree = ref.get()) tree->AnimUpdate(animTime, myForce, false);
    }
  }
  if (forceUpdate) ScaleDeadTrees();
}

void TreeAnimator::LateUpdate() { TreeUpdate(false); }

// A disabled animator gets no more late updates to return its lent copies, so they are parked now.
void TreeAnimator::OnDisable() { DeactivateAll(); }

}  // namespace game
