/*
 * Runs one game world from frame to frame: it keeps the scenes and their objects, sends the
 * component callbacks in a fixed order, and applies destroys and scene loads at the end of each
 * step. Building, activating or moving objects runs the immediate callbacks and leaves notes in
 * pending lists, which the next call phase turns into sorted per-callback lists before walking
 * them. Callbacks may change nearly anything, so handles that read null once their object is gone,
 * depth counters and deferred queues protect the loops. The scene manager functions at the end
 * look names and indices up in a process-wide registry and queue their requests on the current
 * engine.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/component_index.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object_cloner.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

namespace engine {

namespace {
// Set first in the constructor and cleared last in the destructor, so callbacks and service
// teardown that run in between can still reach the engine through Get().
Engine* current = nullptr;

// The position of an entry in the registry is the scene's build index, so entries must keep their
// places while indices are in use.
struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};
// A static inside the function is built on first use, so registering works even from another
// file's static initialisation. The registry does not belong to an engine and outlives each of
// them.
std::vector<SceneEntry>& SceneRegistry() {
  static std::vector<SceneEntry> registry;
  return registry;
}
std::unordered_map<std::string, Engine::TemplateBuilder>& TemplateRegistry() {
  static std::unordered_map<std::string, Engine::TemplateBuilder> registry;
  return registry;
}

// An exact match on the class: a class derived from Transform would not count.
bool IsTransform(const Component* c) { return typeid(*c) == typeid(Transform); }
}  // namespace

// ---- engine lifetime ----------------------------------------------------------------

Engine::Engine() : index_(std::make_unique<ComponentIndex>()) {
  assert(!current && "one engine at a time");
  current = this;
  // Clock and random state are process-wide, so they are put back here; a new engine then starts
  // from the same state whatever an earlier one did.
  Time::Reset();
  Random::InitState(0);
  // This scene and the template scene stay out of scenes_. A single-mode load clears scenes_ alone
  // and so leaves both standing, and each walk that wants the kept objects has to name keepScene_
  // itself.
  keepScene_.reset(new Scene("DontDestroyOnLoad", -1));
  templateScene_.reset(new Scene("(templates)", -1));
  // Before any load there is an empty scene, so objects made in code have a home.
  scenes_.emplace_back(new Scene("Untitled", -1));
  activeScene_ = scenes_.back().get();
}

Engine::~Engine() {
  // Tear down like a quit: disable and destroy callbacks for everything still alive.
  pendingLoads_.clear();
  // The latest scene goes first, and kept objects go after all ordinary scenes, so they are still
  // there while scene objects run their last callbacks.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) UnloadScene(it->get());
  scenes_.clear();
  UnloadScene(keepScene_.get());
  keepScene_.reset();
  UnloadScene(templateScene_.get());
  templateScene_.reset();
  scheduler_.StopAll();
  // Services go backwards through serviceOrder_ and after all scenes, so OnDisable and OnDestroy
  // callbacks can still use them.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  current = nullptr;
}

Engine& Engine::Get() {
  assert(current && "no engine");
  return *current;
}
bool Engine::Exists() { return current != nullptr; }

// ---- the frame ----------------------------------------------------------------------

void Engine::Step(float dt) { Step(dt, dt); }

// The order is the contract with components. Starts run before the first Update, so a component
// enabled during Update waits for the next step to get its Start and Update. Destroy only queues,
// so an object destroyed in Update still gets this frame's LateUpdate and is freed near the end.
// Loads come last, after the queued destroys, when no call list is being walked by this step.
// Negative times count as 0.
void Engine::Step(float dt, float realDt) {
  inFrame_ = true;
  Time::BeginFrame(dt < 0 ? 0 : dt, realDt < 0 ? 0 : realDt);
  RunHooks(Phase::Input);
  RunStarts();
  RunFixedSteps();
  RunHooks(Phase::PointerOver);
  CallAll(Callback::Update);
  scheduler_.ResumeFrame(Time::frameCount(), Time::timeAsDouble(), Time::realtimeAsDouble());
  RunHooks(Phase::Animators);
  CallAll(Callback::LateUpdate);
  RunHooks(Phase::Audio);
  RunHooks(Phase::Layout);
  RunHooks(Phase::Render);
  scheduler_.ResumeEndOfFrame(Time::frameCount());
  RunHooks(Phase::EndOfFrame);
  ProcessDestroys();
  ProcessLoads();
  ++frameSteps_;
  inFrame_ = false;
}

// The new hook joins its phase when RunHooks next starts with no other phase running, as only then
// are the order lists rebuilt. The returned id is what RemoveHook takes.
int Engine::AddHook(Phase phase, HookOrder order, std::function<void()> hook) {
  hooks_.push_back(Hook{nextHookId_, phase, order, std::move(hook)});
  hooksDirty_ = true;
  return nextHookId_++;
}

// Fills one list per phase with positions in hooks_, not pointers. Those positions go wrong as
// soon as an entry is erased, so each sweep that erases something sets hooksDirty_ and this runs
// again before the lists are next used.
void Engine::SortHooks() {
  for (auto& list : hookOrder_) list.clear();
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (!hooks_[i].removed) hookOrder_[static_cast<std::size_t>(hooks_[i].phase)].push_back(i);
  }
  // Positions follow registration, so a stable sort keeps ties in that order.
  for (auto& list : hookOrder_) {
    std::stable_sort(list.begin(), list.end(), [this](std::size_t a, std::size_t b) {
      return hooks_[a].order < hooks_[b].order;
    });
  }
  hooksDirty_ = false;
}

void Engine::RemoveHook(int id) {
  // Marked only: the hook may be the one running now. Swept when no phase runs.
  for (Hook& h : hooks_) {
    if (h.id == id) h.removed = true;
  }
  // The depth is tested first, so nothing is erased while a phase runs: that would shift the
  // positions the running loop still has to visit.
  if (hookDepth_ == 0 && std::erase_if(hooks_, [](const Hook& h) { return h.removed; }) > 0)
    hooksDirty_ = true;
}

void Engine::RunHooks(Phase phase) {
  // Hooks added now run from the next phase on: the order lists are re-sorted (and
  // removed hooks swept) only while no phase runs. A std::deque keeps the running
  // function in place while a hook adds more.
  if (hookDepth_ == 0 && hooksDirty_) SortHooks();
  // Counts nesting, since a hook may itself cause another phase to run, for example by applying
  // pending loads. Only the outermost call sorts before and sweeps after.
  ++hookDepth_;
  const std::vector<std::size_t>& order = hookOrder_[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < order.size(); ++i) {
    Hook& h = hooks_[order[i]];
    if (!h.removed) h.fn();
  }
  if (--hookDepth_ == 0 && std::erase_if(hooks_, [](const Hook& h) { return h.removed; }) > 0)
    hooksDirty_ = true;
}

void Engine::RunFixedSteps() {
  const double step = Time::fixedDeltaTime();
  // Small tolerance so 0.02 s frames step exactly once despite float sums.
  while (static_cast<double>(Time::fixedTime()) + step <= Time::timeAsDouble() + 1e-7) {
    Time::BeginFixedStep();
    CallAll(Callback::FixedUpdate);
    RunHooks(Phase::PhysicsAnimators);
    RunHooks(Phase::FixedStep);
    Time::EndFixedStep();
  }
}

void Engine::RunStarts() {
  // Components enabled by a Start get theirs in the same pass; Start waits while the
  // component is disabled and is queued again by its next OnEnable. No cap on the
  // passes: each component starts once, so only Starts that keep adding components
  // keep this going, and stopping them halfway would be a silent fault.
  // The batch is kept between calls, so queueing a Start allocates nothing once warm; a
  // call from inside a Start makes its own.
  std::vector<Ref<Component>> own;
  std::vector<Ref<Component>>& batch = startsRunning_ ? own : startBatch_;
  const bool outermost = !startsRunning_;
  startsRunning_ = true;
  while (!startQueue_.empty()) {
    // The batch is empty here, so the swap leaves an empty queue for components that are enabled
    // while this batch runs; the outer loop picks those up next.
    batch.swap(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the checks. A component dropped below because it is disabled is then
      // neither started nor queued, which is just the state in which DeliverEnable queues it
      // again.
      c->life_.startQueued = false;
      if (c->life_.started || c->life_.destroyed) continue;
      if (!c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
      // Set before the call, so a Start that switches its own component off and on does not queue
      // a second one.
      c->life_.started = true;
      c->Start();
    }
    batch.clear();
  }
  if (outermost) startsRunning_ = false;
}

// The heavy way to keep the call lists right: the next flush throws them away and walks every
// scene, instead of placing single components.
void Engine::MarkStructureChanged() { orderDirty_ = true; }

// Ranks scenes for the order keys. With two loaded scenes they are 0 and 1, the kept scene is 2
// and any other scene is 3. ForEachSubscriber must visit scenes in this same order, or rebuilt and
// inserted entries would disagree.
std::size_t Engine::SceneOrdinal(const Scene* scene) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].get() == scene) return i;
  }
  return scene == keepScene_.get() ? scenes_.size() : scenes_.size() + 1;
}

// Tells whether a component deserves a place in the call lists. Being disabled or not yet started
// does not matter here: CallAll tests both on each call, so flipping enabled_ never touches the
// lists.
bool Engine::Listable(const Component* c) const {
  const GameObject* go = c->gameObject_;
  return c->frameCallbacks_ != 0 && !c->life_.destroyed && go->activeInHierarchy_ &&
         go->scene_ != templateScene_.get();
}

void Engine::OrderKey(const Component* c, std::vector<std::uint64_t>& key) const {
  // Scene, root, child indices down to the object, then the component: compared
  // lexicographically this is load order, hierarchy pre-order, attach order. A child
  // step is tagged above any component index so an object's components come first.
  constexpr std::uint64_t kChild = std::uint64_t{1} << 32;
  // The key is gathered from the inside out and reversed at the end. Component 1 of child 2 of
  // root 0 in scene 0 gives {0, 0, 2^32+2, 1}. Component 3 of the root itself gives {0, 0, 3},
  // which is smaller at the third place, so the root's components come before those of its
  // children.
  key.clear();
  const GameObject* go = c->gameObject_;
  const auto& comps = go->components_;
  std::size_t ci = 0;
  while (ci < comps.size() && comps[ci].get() != c) ++ci;
  key.push_back(ci);
  const Transform* t = go->transform_;
  for (; t->parent_; t = t->parent_) {
    const auto& siblings = t->parent_->children_;
    std::size_t i = 0;
    while (i < siblings.size() && siblings[i] != t) ++i;
    key.push_back(kChild | i);
  }
  const Scene* scene = go->scene_;
  key.push_back(static_cast<std::uint64_t>(scene->RootIndexOf(t->gameObject_)));
  key.push_back(SceneOrdinal(scene));
  std::reverse(key.begin(), key.end());
}

// Called when an object becomes active. Components with no frame callbacks need no place and are
// passed over.
void Engine::QueuePlacement(GameObject* go) {
  for (const auto& c : go->components_) {
    if (!c->frameCallbacks_) continue;
    // Switched on now: a phase that is walking its list already leaves it for the next.
    c->liveFrom_ = walkEpoch_ + 1;
    // True when a subscribed callback has no list entry yet. With callbacks 011 and listed 001 the
    // result is 010, so it is queued; with 011 listed the old entries are still in place and are
    // simply used again.
    if (c->frameCallbacks_ & ~c->listed_) pendingPlace_.emplace_back(c.get());
  }
}

// Visits the subscribers in exactly the order that OrderKey sorts them, which lets a rebuild
// append without sorting. An inactive object ends its branch, since nothing below it can be
// active. Templates are left out because their scene is in neither place walked.
template <typename F>
void Engine::ForEachSubscriber(F&& add) {
  auto addTree = [&add](auto&& self, GameObject* go) -> void {
    if (!go->activeInHierarchy_) return;
    for (const auto& c : go->components_) {
      if (!c->life_.destroyed && c->frameCallbacks_ != 0) add(c.get());
    }
    for (Transform* child : go->transform_->children_) self(self, child->gameObject_);
  };
  for (auto& scene : scenes_) {
    for (GameObject* root : scene->roots_) addTree(addTree, root);
  }
  for (GameObject* root : keepScene_->roots_) addTree(addTree, root);
}

void Engine::RebuildCallLists() {
  for (auto& list : callLists_) {
    for (const Ref<Component>& r : list) {
      // Entries whose component has since been freed read null and have no mark left to clear.
      if (Component* c = r.get()) c->listed_ = 0;
    }
    list.clear();
  }
  ForEachSubscriber([this](Component* c) {
    for (std::size_t k = 0; k < callLists_.size(); ++k) {
      if (c->frameCallbacks_ & (1u << k)) callLists_[k].emplace_back(c);
    }
    c->listed_ = c->frameCallbacks_;
  });
  // The walk has just seen the whole hierarchy as it is now, so the single placements and moves
  // noted earlier are covered and would only add duplicates.
  pendingPlace_.clear();
  pendingMoved_.clear();
  staleListed_ = 0;
  orderDirty_ = false;
}

// Drops dead, unlistable and about-to-be-placed entries in one pass and keeps the others in order.
// Afterwards every handle in the lists is alive, which PlaceSubtrees relies on.
void Engine::CompactCallLists() {
  for (std::size_t k = 0; k < callLists_.size(); ++k) {
    auto& list = callLists_[k];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i].get();
      if (!c) continue;
      if (c->placing_ || !Listable(c)) {
        // The bit goes with the entry. If it stayed, the component would look listed and would not
        // be placed when it is switched on again.
        c->listed_ &= static_cast<std::uint8_t>(~(1u << k));
        continue;
      }
      if (kept != i) list[kept] = list[i];
      ++kept;
    }
    list.resize(kept);
  }
  staleListed_ = 0;
}

// Puts one component into each list it subscribes to and is not yet in. An entry's order key is
// computed when compared, not stored, so moved components must have left the lists before this
// runs.
void Engine::InsertInCallLists(Component* c) {
  OrderKey(c, keyScratch_);
  for (std::size_t k = 0; k < callLists_.size(); ++k) {
    if (!(c->frameCallbacks_ & (1u << k)) || (c->listed_ & (1u << k))) continue;
    auto& list = callLists_[k];
    // Binary search over the entries still alive (all in order; an entry of a switched
    // off object keeps its place); dead handles may sit anywhere between.
    std::size_t lo = 0, hi = list.size();
    // Example: C goes between A and D in {A, dead, dead, D}. The middle, 2, is dead, so D at 3 is
    // compared: not before C, so hi becomes 2. Middle 1 finds only dead entries up to hi, so hi
    // becomes 1. A at 0 is before C, so lo becomes 1, and C goes in right after A.
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      std::size_t j = mid;
      while (j < hi && !list[j].get()) ++j;
      if (j == hi) {
        hi = mid;
        continue;
      }
      OrderKey(list[j].get(), probeScratch_);
      if (probeScratch_ < keyScratch_)
        lo = j + 1;
      else
        hi = mid;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(lo), Ref<Component>(c));
    c->listed_ |= static_cast<std::uint8_t>(1u << k);
  }
}

void Engine::PlaceSubtrees(std::vector<Component*>& place) {
  // Many at once (a room switched on): their objects lie in a few subtrees, each of
  // which is one run of every list. Each run is walked and put in with one search,
  // instead of a walk of every scene.
  std::vector<GameObject*>& tops = topScratch_;
  tops.clear();
  for (Component* c : place) tops.push_back(c->gameObject_);
  // Sorted by address, only to drop duplicates and allow binary searches. The order among the tops
  // does not matter, since each run looks up its own place later.
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  std::vector<GameObject*>& objects = placeLists_.objects;
  // A second copy for the ancestor test, because tops is being thinned out while that test still
  // needs the full set.
  objects.assign(tops.begin(), tops.end());
  // Keep the objects with no placed ancestor.
  std::erase_if(tops, [&objects](GameObject* go) {
    for (Transform* t = go->transform_->parent_; t; t = t->parent_) {
      if (std::binary_search(objects.begin(), objects.end(), t->gameObject_)) return true;
    }
    return false;
  });
  constexpr std::size_t kLists = static_cast<std::size_t>(Callback::Count);
  std::array<std::vector<Component*>, kLists>& runs = placeLists_.runs;
  for (auto& r : runs) r.clear();
  auto& ends = placeLists_.ends;  // per top, where its runs end
  ends.clear();
  std::vector<Component*>& reset = placeLists_.reset;
  reset.clear();
  for (GameObject* top : tops) {
    if (top->activeInHierarchy_ && top->scene_ != templateScene_.get()) {
      detail::WalkHierarchy(top, false, [&](const GameObject* g) {
        for (const auto& owned : g->components_) {
          Component* c = owned.get();
          // Listed already: its entries leave their place with the others.
          if (c->listed_ && !c->placing_) {
            // This component was not asked to be placed but lies inside a walked subtree, so the
            // run will contain it. Marking it makes the compaction take out its old entry; without
            // that it would be listed, and called, twice.
            c->placing_ = true;
            reset.push_back(c);
          }
          if (!Listable(c)) continue;
          for (std::size_t k = 0; k < kLists; ++k) {
            if (c->frameCallbacks_ & (1u << k)) runs[k].push_back(c);
          }
        }
        return false;
      });
    }
    // One end per list, so a further Callback value needs its entry here too. If the first top
    // adds two Update components and the second adds one, their ends in that list are 2 and 3, and
    // the second run is [2, 3). An inactive top repeats the previous end, which marks an empty
    // run.
    ends.push_back({runs[0].size(), runs[1].size(), runs[2].size()});
  }
  // Has to come after the marking and before the searches: it removes the old entries of
  // everything being placed and all dead handles, so the searches below can use each entry without
  // a null test. The marks are cleared only afterwards.
  CompactCallLists();
  for (Component* c : place) c->placing_ = false;
  for (Component* c : reset) c->placing_ = false;
  std::vector<Ref<Component>>& run = placeLists_.run;
  for (std::size_t k = 0; k < kLists; ++k) {
    auto& list = callLists_[k];
    std::size_t from = 0;
    for (const auto& end : ends) {
      if (end[k] == from) continue;
      // The run is contiguous in call order: it goes where its first member belongs.
      OrderKey(runs[k][from], keyScratch_);
      std::size_t lo = 0, hi = list.size();
      while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        OrderKey(list[mid].get(), probeScratch_);
        if (probeScratch_ < keyScratch_)
          lo = mid + 1;
        else
          hi = mid;
      }
      run.clear();
      for (std::size_t i = from; i < end[k]; ++i) {
        run.emplace_back(runs[k][i]);
        runs[k][i]->listed_ |= static_cast<std::uint8_t>(1u << k);
      }
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(lo), run.begin(), run.end());
      from = end[k];
    }
  }
  run.clear();  // no handles kept past the call
}

// Brings the call lists up to date with what callbacks did since the last walk. It picks the
// cheapest way that fits: nothing, a compaction, single inserts, whole subtrees or a full rebuild.
void Engine::FlushCallLists() {
  // Only between walks: a callback may activate, move or destroy anything.
  if (callDepth_ > 0) return;
  if (orderDirty_) {
    RebuildCallLists();
    return;
  }
  std::size_t listed = 0;
  for (const auto& list : callLists_) listed += list.size();
  // Entries of switched-off or destroyed components stay until they are a good share
  // of the lists, so switching one object on and off costs nothing here.
  bool compact = staleListed_ > 32 + listed / 2;
  if (pendingPlace_.empty() && pendingMoved_.empty()) {
    if (compact) CompactCallLists();
    return;
  }
  std::vector<Component*>& place = placeScratch_;
  place.clear();
  auto mark = [&](Component* c) {
    // The flag doubles as a duplicate check, as a component may be both newly enabled and inside a
    // moved subtree. Whoever empties the place list must clear it again.
    if (c->placing_) return;
    c->placing_ = true;
    place.push_back(c);
    if (c->listed_) compact = true;  // its entries must leave their old place
  };
  // A moved subtree leaves its place in the order: its listed components are taken out
  // and put back where they now belong.
  for (const Ref<GameObject>& r : pendingMoved_) {
    GameObject* root = r.get();
    if (!root) continue;
    detail::WalkHierarchy(root, true, [&](const GameObject* g) {
      for (const auto& c : g->components_) {
        if (c->listed_ || (c->frameCallbacks_ && g->activeInHierarchy_)) mark(c.get());
      }
      return false;
    });
  }
  for (const Ref<Component>& r : pendingPlace_) {
    if (Component* c = r.get()) mark(c);
  }
  pendingPlace_.clear();
  pendingMoved_.clear();
  // Inserting costs a few order keys each; past some share of the scene one walk of
  // the active hierarchy is cheaper.
  std::size_t objects = keepScene_->objects_.size();
  for (auto& scene : scenes_) objects += scene->objects_.size();
  // With 1000 objects the right side is 1512, so 23 components (1472) are inserted one by one and
  // 24 (1536) go by subtrees.
  if (place.size() * 64 > objects + 512) {
    PlaceSubtrees(place);
  } else {
    if (compact) CompactCallLists();
    for (Component* c : place) {
      c->placing_ = false;
      // Tested again, because the component may have been switched off or marked destroyed since
      // it was queued.
      if (Listable(c)) InsertInCallLists(c);
    }
  }
#ifndef NDEBUG
  // The live entries must read as a fresh walk would list them. Only for small scenes:
  // the walk would make debug runs of a whole level quadratic.
  for (std::size_t k = 0; objects <= 4096 && k < callLists_.size(); ++k) {
    std::vector<Component*> expected;
    ForEachSubscriber([&](Component* c) {
      if (c->frameCallbacks_ & (1u << k)) expected.push_back(c);
    });
    std::size_t e = 0;
    for (const Ref<Component>& r : callLists_[k]) {
      Component* c = r.get();
      // Stale entries are allowed to linger until a compaction, so they are stepped over and only
      // the live ones are compared.
      if (!c || !Listable(c)) continue;
      assert(e < expected.size() && expected[e] == c && "frame callback list out of order");
      ++e;
    }
    assert(e == expected.size() && "frame callback list misses a component");
  }
#endif
}

// Sends one callback to all components that are ready for it. While callDepth_ is above zero the
// lists stay frozen: changes made by callbacks pile up in the pending lists for the next flush.
void Engine::CallAll(Callback which) {
  FlushCallLists();
  // Index loop over a list that nothing changes until the walk is over; the handles
  // read null for what a callback destroyed.
  const std::uint64_t epoch = ++walkEpoch_;
  ++callDepth_;
  const auto& list = callLists_[static_cast<std::size_t>(which)];
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i].get();
    // An object switched on during walk 7 gets liveFrom_ 8. If its old entry is still ahead in
    // this list, 8 > 7 skips it; the next walk has number 8 and calls it. This makes the result
    // the same whether or not an old entry was left over.
    if (!c || c->liveFrom_ > epoch || !c->life_.started || c->life_.destroyed || !c->enabled_)
      continue;
    if (!c->gameObject_->activeInHierarchy_) continue;
    switch (which) {
      case Callback::FixedUpdate:
        c->FixedUpdate();
        break;
      case Callback::Update:
        c->Update();
        break;
      case Callback::LateUpdate:
        c->LateUpdate();
        break;
      case Callback::Count:
        break;
    }
  }
  --callDepth_;
}

// ---- finds ----------------------------------------------------------------------------

void Engine::ForgetComponent(const Component* c) {
  if (index_) index_->Remove(c);
}

void Engine::IndexTree(GameObject* go) {
  detail::WalkHierarchy(go, true, [this](const GameObject* g) {
    for (const auto& c : g->components_) index_->Add(c.get());
    return false;
  });
}

// The index also holds inactive, dying and template components, so each find filters them out
// here. A disabled component on an active object still counts as findable.
bool Engine::Findable(const Component* c) const {
  const GameObject* go = c->gameObject_;
  return !c->life_.destroyed && c->isRegistered() && go && go->activeInHierarchy_ &&
         go->scene_ != templateScene_.get();
}

// Returns the first match in call order, or null when there is none. The buffer is handed back
// afterwards so its memory is used again by the next find.
Component* Engine::FindFirstOfType(const std::type_info& type, bool (*matches)(Component*)) {
  // Moved out while in use: a find from inside a find's cast would see it empty.
  std::vector<Component*> found = std::move(firstScratch_);
  FindOfType(type, matches, true, found);
  Component* first = found.empty() ? nullptr : found.front();
  firstScratch_ = std::move(found);
  return first;
}

// The index delivers matches grouped by class, which says nothing about their place in the scenes,
// so two or more have to be put in order before they are returned.
void Engine::FindOfType(const std::type_info& type, bool (*matches)(Component*), bool first,
                        std::vector<Component*>& out) {
  out.clear();
  index_->ForEachMatching(type, matches, [&](Component* c) {
    if (Findable(c)) out.push_back(c);
  });
  if (out.size() < 2) return;
  // Past some number of them a walk of the hierarchy is cheaper than their order keys.
  if (out.size() > 48) {
    struct Ctx {
      bool (*matches)(Component*);
      bool first;
      std::vector<Component*>* out;
    } ctx{matches, first, &out};
    out.clear();
    ForEachActiveComponent(
        [](Component* c, void* p) {
          auto* x = static_cast<Ctx*>(p);
          if (!x->matches(c)) return false;
          x->out->push_back(c);
          // Returning true ends the walk. It visits in call order, so when only the first is
          // wanted the first match is already the answer.
          return x->first;
        },
        &ctx);
    return;
  }
  // Call order: load order of the scenes, hierarchy pre-order, attach order.
  auto& keyed = findScratch_;
  keyed.resize(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    OrderKey(out[i], keyed[i].first);
    keyed[i].second = out[i];
  }
  // One pass for the smallest key is enough when a single result is wanted. The range ends at
  // out.size(), the number of keys filled in above.
  if (first) {
    auto best =
        std::min_element(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(out.size()),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    out.assign(1, best->second);
    return;
  }
  std::sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(out.size()),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
}

void Engine::SetFocus(bool hasFocus) {
  if (hasFocus_ == hasFocus) return;
  hasFocus_ = hasFocus;
  SendFocus(hasFocus);
}

// Gathers handles first and calls afterwards, since a callback may create or destroy objects and
// the hierarchy must not change during the walk. Each component is checked again right before its
// call.
void Engine::SendFocus(bool hasFocus) {
  std::vector<Ref<Component>> all;
  ForEachActiveComponent(
      [](Component* c, void* ctx) {
        static_cast<std::vector<Ref<Component>>*>(ctx)->emplace_back(c);
        return false;
      },
      &all);
  for (auto& ref : all) {
    Component* c = ref.get();
    if (c && c->enabled_ && c->gameObject_->activeInHierarchy()) c->OnApplicationFocus(hasFocus);
  }
}

// ---- lifecycle ------------------------------------------------------------------------

Scene* Engine::creationScene() const { return buildTarget_ ? buildTarget_ : activeScene_; }

// Runs a builder so that the objects it makes land in target and stay asleep until the whole
// hierarchy stands. The target and the list of built roots are saved and restored around it, so a
// template built in the middle of a scene's build does not mix its roots with the scene's.
void Engine::Build(Scene* target, const std::function<void()>& fn) {
  Scene* savedTarget = buildTarget_;
  std::vector<GameObject*> savedRoots;
  savedRoots.swap(builtRoots_);
  buildTarget_ = target;
  ++buildDepth_;
  fn();
  --buildDepth_;
  buildTarget_ = savedTarget;
  std::vector<GameObject*> roots;
  roots.swap(builtRoots_);
  builtRoots_ = std::move(savedRoots);
  // Templates never wake, also when one is first fetched in the middle of a scene's
  // build: their components would run, and their colliders take rays, in every scene.
  if (target == templateScene_.get()) return;
  if (buildDepth_ > 0) {
    // Nested build: the outer one wakes everything.
    builtRoots_.insert(builtRoots_.end(), roots.begin(), roots.end());
    return;
  }
  WakeBuilt(roots);
}

// The handles guard against roots destroyed by the callbacks of earlier ones. The sorted pointers
// are only compared, never followed, so stale ones among them do no harm.
void Engine::WakeBuilt(const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  std::vector<GameObject*> sorted = roots;
  std::sort(sorted.begin(), sorted.end());
  for (auto& r : refs) {
    GameObject* go = r.get();
    if (!go) continue;
    // Objects reparented under another built object are woken with their new root.
    GameObject* top = go->transform_->root()->gameObject();
    // Example: a builder makes A and B, then puts B under A. Both are in the list, but B's root is
    // A, which is also there, so B is skipped and woken once, through A.
    if (top != go && std::binary_search(sorted.begin(), sorted.end(), top)) continue;
    if (go->activeInHierarchy_) Activate(go);
  }
}

GameObject* Engine::CreateGameObject(std::string name) {
  Scene* scene = creationScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // Registration comes before any handle or index entry is made, since the index files components
  // by their registry slot. The same holds for the transform below.
  go->RegisterWith({});
  scene->Adopt(std::move(owned));
  // New objects start as the last root of their scene; giving them a parent later takes them out
  // of the roots again.
  scene->roots_.push_back(go);
  auto t = std::make_unique<Transform>();
  static_cast<Component*>(t.get())->cloner_ = &detail::CloneAs<Transform>;
  static_cast<Component*>(t.get())->frameCallbacks_ = 0;
  Transform* tp = t.get();
  tp->gameObject_ = go;
  tp->RegisterWith({});
  go->transform_ = tp;
  // The transform is the first component of its object, and with no frame callbacks it never takes
  // up a place in the call lists.
  go->components_.push_back(std::move(t));
  index_->Add(tp);
  if (buildDepth_ > 0) builtRoots_.push_back(go);
  return go;
}

void Engine::AttachComponent(GameObject* go, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = go;
  c->RegisterWith({});
  go->components_.push_back(std::move(component));
  index_->Add(c);
  // While building, callbacks wait for the whole hierarchy.
  if (buildDepth_ > 0 || go->scene_ == templateScene_.get()) return;
  // On an inactive object nothing is called yet: Activate sends Awake and OnEnable when the object
  // is switched on.
  if (!go->activeInHierarchy_) return;
  if (c->frameCallbacks_) pendingPlace_.emplace_back(c);
  // Set before the call, so an activation caused from inside Awake does not send Awake again.
  c->life_.awoken = true;
  c->Awake();
  if (c->enabled_ && go->activeInHierarchy_ && !c->life_.destroyed) DeliverEnable(c);
}

// enableSent pairs OnEnable with OnDisable: a second enable without a disable between them is
// ignored, and DeliverDisable ignores a component that was never told it is enabled. Start is only
// queued here, so it follows OnEnable, and a component marked destroyed gets neither.
void Engine::DeliverEnable(Component* c) {
  if (c->life_.enableSent || c->life_.destroyed) return;
  c->life_.enableSent = true;
  if (!c->life_.started && !c->life_.startQueued) {
    c->life_.startQueued = true;
    startQueue_.emplace_back(c);
  }
  c->OnEnable();
}

void Engine::DeliverDisable(Component* c) {
  if (!c->life_.enableSent) return;
  c->life_.enableSent = false;
  c->OnDisable();
}

// Works as a stack shared by nested calls. With base 3 and two children, the handles sit at 3 and
// 4; a nested call pushes from 5 and cuts back to 5. Entries are reached by index because a nested
// push may move the storage.
template <typename Fn>
void Engine::ForEachChild(GameObject* go, Fn&& fn) {
  // Handles, not pointers: fn may destroy or move any of the children.
  const std::size_t base = objectStack_.size();
  for (Transform* t : go->transform_->children_) objectStack_.emplace_back(t->gameObject());
  const std::size_t end = objectStack_.size();
  for (std::size_t i = base; i < end; ++i) {
    if (GameObject* child = objectStack_[i].get()) fn(child);
  }
  objectStack_.resize(base);
}

void Engine::Activate(GameObject* go) {
  // Awake and OnEnable per component in attach order, then the children in order. Each
  // step re-checks: a callback may switch things off again.
  QueuePlacement(go);
  // The handles go on stacks kept between calls (callbacks may activate more, which
  // stack theirs above), so switching objects on and off allocates nothing once warm.
  const std::size_t compBase = compStack_.size();
  for (const auto& c : go->components_) compStack_.emplace_back(c.get());
  const std::size_t compEnd = compStack_.size();
  for (std::size_t i = compBase; i < compEnd; ++i) {
    Component* c = compStack_[i].get();
    // An earlier component's callback may have destroyed this one or switched the object off; in
    // the second case the remaining components wait for the next activation.
    if (!c || !go->activeInHierarchy_ || c->life_.destroyed) continue;
    if (!c->life_.awoken) {
      c->life_.awoken = true;
      c->Awake();
    }
    if (c->enabled_ && go->activeInHierarchy_ && compStack_[i].get()) DeliverEnable(c);
  }
  compStack_.resize(compBase);
  ForEachChild(go, [this, go](GameObject* child) {
    // A child that a callback moved elsewhere is left alone, since Reparent has already dealt with
    // its activation.
    if (child->activeInHierarchy_ && child->transform_->parent_ == go->transform_) Activate(child);
  });
}

void Engine::Deactivate(GameObject* go) {
  // Routines of the object end before its OnDisable callbacks run, and switching the object on
  // again does not resume them.
  scheduler_.StopForObject(go->registryId());
  const std::size_t compBase = compStack_.size();
  for (const auto& c : go->components_) {
    compStack_.emplace_back(c.get());
    // The entries stay in the call lists and are only counted, so switching the object on again
    // soon finds them in place.
    if (c->listed_) ++staleListed_;
  }
  const std::size_t compEnd = compStack_.size();
  for (std::size_t i = compBase; i < compEnd; ++i) {
    if (Component* c = compStack_[i].get()) DeliverDisable(c);
  }
  compStack_.resize(compBase);
  ForEachChild(go, [this](GameObject* child) {
    if (!child->activeInHierarchy_) Deactivate(child);
  });
}

// Only sets flags and runs no callbacks, so by the time the first Awake or OnDisable runs, the
// whole subtree already shows its final state. An object is active when its own switch and all
// those above it are on.
void Engine::SetHierarchyFlags(GameObject* go, bool parentActive,
                               std::vector<GameObject*>& changed) {
  bool now = parentActive && go->activeSelf_;
  if (now != go->activeInHierarchy_) {
    go->activeInHierarchy_ = now;
    changed.push_back(go);
  }
  for (Transform* t : go->transform_->children_) SetHierarchyFlags(t->gameObject(), now, changed);
}

void Engine::SetActive(GameObject* go, bool value) {
  if (go->activeSelf_ == value) return;
  go->activeSelf_ = value;
  Transform* parent = go->transform_->parent_;
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  const std::size_t base = changedStack_.size();
  SetHierarchyFlags(go, parentActive, changedStack_);
  // Switching on a child under an inactive parent changes only its own switch: nothing becomes
  // active and no callback is sent. The flags come right later, when the parent is switched on.
  const bool changed = changedStack_.size() > base;
  changedStack_.resize(base);
  // During a build the flags alone are enough, because WakeBuilt reads them once the build is
  // done.
  if (!changed || go->scene_ == templateScene_.get() || buildDepth_ > 0) return;
  if (value)
    Activate(go);
  else
    Deactivate(go);
}

void Engine::SetComponentEnabled(Component* c, bool value) {
  if (!c->HasEnabledSwitch() || c->enabled_ == value) return;
  c->enabled_ = value;
  GameObject* go = c->gameObject_;
  if (!go || !go->activeInHierarchy_ || buildDepth_ > 0 || go->scene_ == templateScene_.get())
    return;
  if (value) {
    // Possible when another component's Awake enables this one before Activate has reached it. It
    // is woken here, and Activate then sees the flag and does not wake it twice.
    if (!c->life_.awoken) {
      c->life_.awoken = true;
      c->Awake();
    }
    // Awake may have disabled the component again, in which case it gets no OnEnable.
    if (c->enabled_) DeliverEnable(c);
  } else {
    DeliverDisable(c);
  }
}

// Keeps the order of the other roots, since root positions are part of the call order.
void Engine::RemoveRoot(Scene* scene, GameObject* go) {
  // Unloads take roots from the front, builds parent new objects from the back.
  auto& roots = scene->roots_;
  if (!roots.empty() && roots.front() == go) {
    roots.erase(roots.begin());
    return;
  }
  auto it = std::find(roots.rbegin(), roots.rend(), go);
  // A reverse iterator points one past its element when turned into a forward one. For roots {A,
  // B, C} and B found, base() alone gives C; one step further gives B, the one to erase.
  if (it != roots.rend()) roots.erase(std::next(it).base());
}

// Passes ownership of the object and everything below it to the other scene. The root lists are
// left to the caller, who has to fix both. A subtree shares one scene, so an object already there
// ends the recursion.
void Engine::MoveToScene(GameObject* go, Scene* scene) {
  if (go->scene_ == scene) return;
  if (std::unique_ptr<GameObject> owned = go->scene_->Release(go)) scene->Adopt(std::move(owned));
  go->scene_ = scene;
  for (Transform* t : go->transform_->children_) MoveToScene(t->gameObject(), scene);
}

// Order matters: the child leaves its old parent or root list first, while its scene is still the
// old one, and only then moves to the new parent's scene. It becomes the last child or the last
// root.
void Engine::Reparent(Transform* child, Transform* newParent) {
  GameObject* go = child->gameObject();
  Scene* scene = go->scene_;
  if (child->parent_) {
    child->parent_->RemoveChild(child);
  } else {
    RemoveRoot(scene, go);
  }
  child->parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(child);
    MoveToScene(go, newParent->gameObject()->scene_);
  } else {
    go->scene_->roots_.push_back(go);
  }
  if (buildDepth_ == 0)
    pendingMoved_.emplace_back(go);
  else if (go->scene_ != templateScene_.get())
    orderDirty_ = true;  // a builder moved a live object; loads rebuild anyway
  bool parentActive = newParent ? newParent->gameObject()->activeInHierarchy_ : true;
  // Read before the flags are updated. Descendants can only change when the object itself changes,
  // so its old state tells whether the whole move switches things on or off.
  bool was = go->activeInHierarchy_;
  std::vector<GameObject*> changed;
  SetHierarchyFlags(go, parentActive, changed);
  if (changed.empty() || buildDepth_ > 0 || go->scene_ == templateScene_.get()) return;
  if (!was)
    Activate(go);
  else
    Deactivate(go);
}

void Engine::DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go) return;
  if (go->transform_->parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: '{0}' is kept with its root",
                      go->name());
    go = go->transform_->root()->gameObject();
  }
  if (go->scene_ == keepScene_.get()) return;
  // Leaves the old scene's roots before moving, so unloading that scene no longer finds it.
  RemoveRoot(go->scene_, go);
  MoveToScene(go, keepScene_.get());
  keepScene_->roots_.push_back(go);
  // The kept scene ranks after all loaded ones, so the callbacks of this tree now come later and
  // its list entries have to move.
  pendingMoved_.emplace_back(go);
}

// ---- destruction ----------------------------------------------------------------------

void Engine::Destroy(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // Queues an object once, however often it is destroyed in a frame. A component may be queued
    // twice; its second handle reads null by then and is skipped.
    if (go->destroyPending_) return;
    go->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (IsTransform(c)) {
      Debug::LogError("Destroying the transform of '{0}' is not allowed; destroy the object",
                      c->gameObject()->name());
      return;
    }
  }
  pendingDestroys_.emplace_back(object);
}

// Frees the object before it returns, callbacks included, so the caller must not use the pointer
// afterwards.
void Engine::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (IsTransform(c)) {
      Debug::LogError("Destroying the transform of '{0}' is not allowed; destroy the object",
                      c->gameObject()->name());
      return;
    }
    DestroyComponentNow(c);
  }
}

void Engine::ProcessDestroys() {
  // Callbacks here may destroy more; those go in this same pass.
  for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
    Object* o = pendingDestroys_[i].get();
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o))
      DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(c);
  }
  pendingDestroys_.clear();
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->life_.destroyed) return;
  // Set before any callback, so destroying the component again from its own OnDisable or OnDestroy
  // does nothing, and it can no longer be enabled.
  c->life_.destroyed = true;
  Ref<Component> ref(c);
  scheduler_.StopForComponent(c->registryId());
  DeliverDisable(c);
  if (c->life_.awoken && ref) c->OnDestroy();
  // The callbacks may have freed the component together with its object, so the pointer is taken
  // from the handle again before it is used.
  c = ref.get();
  if (!c) return;
  if (c->listed_) ++staleListed_;
  GameObject* go = c->gameObject_;
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Taken out of the list before it dies, so its destructor runs when the object no longer lists
    // it.
    std::unique_ptr<Component> dead = std::move(*it);
    list.erase(it);
  }
}

void Engine::DestroyGameObjectNow(GameObject* go) {
  Ref<GameObject> ref(go);
  go->destroyPending_ = true;
  // Disable first (as if deactivated), then the destroy callbacks, children included.
  std::vector<Ref<GameObject>> subtree;
  detail::WalkHierarchy(go, true, [&](const GameObject* g) {
    subtree.emplace_back(const_cast<GameObject*>(g));
    return false;
  });
  for (auto& r : subtree) {
    GameObject* g = r.get();
    if (!g) continue;
    // The whole subtree is marked before the first callback, so nothing in it can be enabled again
    // and finds no longer return it while it is being torn down.
    g->destroyPending_ = true;
    for (std::size_t i = 0; i < g->components_.size(); ++i)
      g->components_[i]->life_.destroyed = true;
  }
  // A routine runs on a component of its object, so this stops the subtree's routines.
  scheduler_.StopWhereOwner([](ObjectRegistry::Id owner) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(owner));
    return !c || c->life_.destroyed;
  });
  for (auto& r : subtree) {
    GameObject* g = r.get();
    if (!g) continue;
    std::vector<Ref<Component>> comps(g->components_.size());
    for (std::size_t i = 0; i < g->components_.size(); ++i) comps[i] = g->components_[i].get();
    for (auto& cr : comps) {
      if (Component* c = cr.get()) DeliverDisable(c);
    }
    // Within one object all OnDisable calls come before the first OnDestroy, and a parent is done
    // before its children. Components that never woke get no OnDestroy.
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (c && c->life_.awoken) c->OnDestroy();
    }
  }
  // A callback may already have freed the object, for example with DestroyImmediate; there is
  // nothing left to free then.
  if (!ref) return;
  FreeGameObject(go);
}

// Frees a subtree without sending callbacks: it is unhooked from its parent or root list, then all
// of it is taken out of the index and registry, and only then are the objects deleted.
void Engine::FreeGameObject(GameObject* go) {
  Transform* t = go->transform_;
  Scene* scene = go->scene_;
  if (t->parent_) {
    t->parent_->RemoveChild(t);
    t->parent_ = nullptr;
  } else {
    RemoveRoot(scene, go);
  }
  std::vector<GameObject*> subtree;
  detail::WalkHierarchy(go, true, [&](const GameObject* g) {
    subtree.push_back(const_cast<GameObject*>(g));
    return false;
  });
  // Unregister everything first so destructors running below see dead handles only.
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      if (c->listed_) ++staleListed_;
      index_->Remove(c.get());  // by its registry slot, so before it leaves the registry
      c->Unregister();
    }
    g->Unregister();
  }
  for (GameObject* g : subtree) {
    // The scene hands over ownership and the object dies at the end of this statement. Its child
    // list is emptied first, because each child is freed on its own turn in this loop.
    if (std::unique_ptr<GameObject> dead = g->scene_->Release(g))
      dead->transform_->children_.clear();
  }
}

// ---- scenes ---------------------------------------------------------------------------

void Engine::RequestLoad(int buildIndex, LoadSceneMode mode,
                         std::shared_ptr<AsyncOperation::State> op) {
  pendingLoads_.push_back(PendingLoad{buildIndex, mode, std::move(op), nullptr});
}

void Engine::RequestUnload(Scene* scene, std::shared_ptr<AsyncOperation::State> op) {
  pendingLoads_.push_back(PendingLoad{-1, LoadSceneMode::Additive, std::move(op), scene});
}

void Engine::ApplyPendingLoads() { ProcessLoads(); }

// Loads asked for by builders or listeners during this call are carried out in it too, since the
// outer loop runs until the queue stays empty.
void Engine::ProcessLoads() {
  while (!pendingLoads_.empty()) {
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (auto& load : loads) {
      if (load.unload) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s.get() == load.unload; });
        // The scene may already be gone through an earlier request in the same batch; the pointer
        // is only compared, and the operation below still completes.
        if (it != scenes_.end()) {
          UnloadScene(it->get());
          scenes_.erase(it);
          if (activeScene_ == load.unload)
            activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
          if (!activeScene_) {
            scenes_.emplace_back(new Scene("Untitled", -1));
            activeScene_ = scenes_.back().get();
          }
        }
      } else {
        LoadNow(load.buildIndex, load.mode);
      }
      if (load.op) AsyncOperation(load.op).Complete();
    }
  }
}

// Works on handles, because destroying one root may destroy others. The scene object itself stays;
// the caller removes it from scenes_.
void Engine::UnloadScene(Scene* scene) {
  if (!scene) return;
  std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
  for (auto& r : roots) {
    if (GameObject* go = r.get()) DestroyGameObjectNow(go);
  }
  // Anything left (objects moved in by callbacks) goes without callbacks.
  while (!scene->roots_.empty()) FreeGameObject(scene->roots_.back());
  scene->objects_.clear();
  scene->loaded_ = false;
}

// Awake and OnEnable run inside the build, then the loaded listeners, then the hooks after a load;
// Start has to wait for the next RunStarts. An index outside the registry gives null and changes
// nothing.
Scene* Engine::LoadNow(int buildIndex, LoadSceneMode mode) {
  auto& registry = SceneRegistry();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size())) return nullptr;
  if (mode == LoadSceneMode::Single) {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) UnloadScene(it->get());
    scenes_.clear();
    // The old active scene has just been freed, so the pointer must not outlive it.
    activeScene_ = nullptr;
  }
  const SceneEntry& entry = registry[static_cast<std::size_t>(buildIndex)];
  scenes_.emplace_back(new Scene(entry.name, buildIndex));
  Scene* scene = scenes_.back().get();
  // Active before the build starts, so callbacks woken by it create their objects in the new
  // scene. An additive load leaves the active scene as it was.
  if (mode == LoadSceneMode::Single) activeScene_ = scene;
  SceneManager::Builder builder = entry.builder;  // the builder may register more scenes
  Trace::Count("scene", scene->name());
  if (Trace::enabled()) {
    Trace::Emit("scene", {{"name", scene->name()},
                          {"index", buildIndex},
                          {"mode", mode == LoadSceneMode::Single ? "single" : "additive"}});
  }
  Build(scene, [&] { builder(*scene); });
  // A copy, since a listener may add or remove listeners; such changes count from the next load.
  auto listeners = loadedListeners_;
  for (auto& [id, fn] : listeners) fn(*scene, mode);
  RunHooks(Phase::AfterSceneLoad);
  return scene;
}

// Accepts only a scene in scenes_, so neither the kept nor the template scene can become active.
bool Engine::SetActiveScene(Scene* scene) {
  for (auto& s : scenes_) {
    if (s.get() == scene) {
      activeScene_ = scene;
      return true;
    }
  }
  return false;
}

int Engine::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  loadedListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}
void Engine::RemoveSceneLoadedListener(int id) {
  std::erase_if(loadedListeners_, [id](const auto& p) { return p.first == id; });
}

// Visits in call order until visit returns true, which ends the walk over all scenes. The lists
// are read directly, so visit must not add, move or destroy anything; collect first and act
// afterwards, as SendFocus does.
void Engine::ForEachActiveComponent(bool (*visit)(Component*, void*), void* ctx) {
  auto walkScene = [&](Scene* s) {
    for (GameObject* root : s->roots_) {
      bool stop = detail::WalkHierarchy(root, false, [&](const GameObject* go) {
        for (const auto& c : go->components_) {
          if (!c->life_.destroyed && visit(c.get(), ctx)) return true;
        }
        return false;
      });
      if (stop) return true;
    }
    return false;
  };
  for (auto& s : scenes_) {
    if (walkScene(s.get())) return;
  }
  walkScene(keepScene_.get());
}

// ---- templates and copies -------------------------------------------------------------

void Engine::RegisterTemplate(std::string name, TemplateBuilder builder) {
  // A later registration replaces the builder, but a template that an engine has already built
  // stays as it was.
  TemplateRegistry()[std::move(name)] = std::move(builder);
}

GameObject* Engine::GetTemplate(std::string_view name) {
  auto it = templates_.find(std::string(name));
  if (it != templates_.end()) return it->second;
  auto& registry = TemplateRegistry();
  auto b = registry.find(std::string(name));
  if (b == registry.end()) {
    Debug::LogError("No object template named '{0}'", name);
    return nullptr;
  }
  GameObject* root = nullptr;
  // A copy, so the running builder stays intact even if it registers its own name again.
  TemplateBuilder builder = b->second;
  Build(templateScene_.get(), [&] { root = builder(); });
  if (root) root->SetName(std::string(name));
  // Each template is built once per engine. A null result is remembered too, so such a builder is
  // not run a second time.
  templates_.emplace(std::string(name), root);
  return root;
}

GameObject* Engine::InstantiateTemplate(std::string_view name, Transform* parent) {
  GameObject* t = GetTemplate(name);
  // World position is not kept, so the copy sits relative to its parent as the template's own
  // local values say.
  return t ? Instantiate(t, parent, false) : nullptr;
}

GameObject* Engine::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Debug::LogError("The object to instantiate is null");
    return nullptr;
  }
  Scene* target = parent ? parent->gameObject()->scene_ : creationScene();
  GameObject* copy = ObjectCloner::Clone(original, target);
  if (!copy) return nullptr;
  // A find or a callback can only see the copies once they are in the index, so this comes before
  // anything is activated.
  IndexTree(copy);
  Transform* t = copy->transform_;
  if (parent) {
    Vector3 wp = original->transform_->position();
    Quaternion wr = original->transform_->rotation();
    // The fresh copy stands among the roots of its scene and has to leave them before it gets a
    // parent, or it would be walked twice.
    RemoveRoot(target, copy);
    t->parent_ = parent;
    parent->children_.push_back(t);
    if (worldPositionStays) {
      t->SetPosition(wp);
      t->SetRotation(wr);
    }
  }
  std::vector<GameObject*> changed;
  // The copy's active state depends on where it now hangs, so it is worked out after parenting and
  // before the wake-up below.
  SetHierarchyFlags(copy, parent ? parent->gameObject()->activeInHierarchy_ : true, changed);
  if (buildDepth_ > 0) {
    if (!parent) builtRoots_.push_back(copy);
    return copy;
  }
  if (target == templateScene_.get()) return copy;
  if (copy->activeInHierarchy_) Activate(copy);
  return copy;
}

}  // namespace engine

// ---- scene manager --------------------------------------------------------------------

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  auto& r = SceneRegistry();
  for (auto& e : r) {
    if (e.name == name) {
      // Replacing in place keeps the build index. After registering A, B and A again, A is still 0
      // and B still 1, and names stay unique.
      e.builder = std::move(builder);
      return;
    }
  }
  r.push_back(SceneEntry{std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { SceneRegistry().clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneRegistry().size()); }

std::string SceneManager::NameOfBuildIndex(int index) {
  auto& r = SceneRegistry();
  if (index < 0 || index >= static_cast<int>(r.size())) return {};
  return r[static_cast<std::size_t>(index)].name;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  auto& r = SceneRegistry();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Only queues the load: the current scene lives on until the end of the step or until
// ApplyPendingLoads. An unknown name is logged and changes nothing.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Debug::LogError("Scene '{0}' can't be loaded: the build has no scene of that name", name);
    return;
  }
  Engine::Get().RequestLoad(index, mode, nullptr);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Debug::LogError("Scene with build index {0} can't be loaded: the build has {1} scenes",
                    buildIndex, sceneCountInBuildSettings());
    return;
  }
  Engine::Get().RequestLoad(buildIndex, mode, nullptr);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  AsyncOperation op;
  int index = BuildIndexOf(name);
  if (index < 0) {
    Debug::LogError("Scene '{0}' can't be loaded: the build has no scene of that name", name);
    // Completed at once on failure, so code waiting for the operation does not wait for a load
    // that will never come.
    op.Complete();
    return op;
  }
  // The request shares the operation's state, which is how ProcessLoads completes the object
  // returned here.
  Engine::Get().RequestLoad(index, mode, op.state());
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  AsyncOperation op;
  Scene* s = GetSceneByName(name);
  if (!s) {
    Debug::LogError("Scene '{0}' can't be unloaded: it is not loaded", name);
    op.Complete();
    return op;
  }
  Engine::Get().RequestUnload(s, op.state());
  return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Get().SetActiveScene(scene); }
int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().loadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& s = Engine::Get().loadedScenes();
  if (index < 0 || index >= static_cast<int>(s.size())) return nullptr;
  return s[static_cast<std::size_t>(index)].get();
}

// Gives the first match in load order, so when a scene is loaded twice the earlier one is found,
// and UnloadSceneAsync unloads that one.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Engine::Get().loadedScenes()) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  return Engine::Get().AddSceneLoadedListener(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) {
  Engine::Get().RemoveSceneLoadedListener(id);
}

}  // namespace engine
