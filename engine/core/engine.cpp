#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object_cloner.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

namespace engine {

namespace {
Engine* current = nullptr;

struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};
std::vector<SceneEntry>& SceneRegistry() {
  static std::vector<SceneEntry> registry;
  return registry;
}
std::unordered_map<std::string, Engine::TemplateBuilder>& TemplateRegistry() {
  static std::unordered_map<std::string, Engine::TemplateBuilder> registry;
  return registry;
}

bool IsTransform(const Component* c) { return typeid(*c) == typeid(Transform); }
}  // namespace

// ---- engine lifetime ----------------------------------------------------------------

Engine::Engine() {
  assert(!current && "one engine at a time");
  current = this;
  Time::Reset();
  Random::InitState(0);
  keepScene_.reset(new Scene("DontDestroyOnLoad", -1));
  templateScene_.reset(new Scene("(templates)", -1));
  // Before any load there is an empty scene, so objects made in code have a home.
  scenes_.emplace_back(new Scene("Untitled", -1));
  activeScene_ = scenes_.back().get();
}

Engine::~Engine() {
  // Tear down like a quit: disable and destroy callbacks for everything still alive.
  pendingLoads_.clear();
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) UnloadScene(it->get());
  scenes_.clear();
  UnloadScene(keepScene_.get());
  keepScene_.reset();
  UnloadScene(templateScene_.get());
  templateScene_.reset();
  scheduler_.StopAll();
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

int Engine::AddHook(Phase phase, std::function<void()> hook) {
  hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveHook(int id) {
  // Marked only: the hook may be the one running now. Swept when no phase runs.
  for (Hook& h : hooks_) {
    if (h.id == id) h.removed = true;
  }
  if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Engine::RunHooks(Phase phase) {
  // Index loop: hooks added now run from the next phase on. A std::deque keeps the
  // running function in place while a hook adds more.
  ++hookDepth_;
  std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase == phase && !hooks_[i].removed) hooks_[i].fn();
  }
  if (--hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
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
  // component is disabled and is queued again by its next OnEnable.
  std::vector<Ref<Component>> batch;
  for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
    batch.swap(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->life_.startQueued = false;
      if (c->life_.started || c->life_.destroyed) continue;
      if (!c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
      c->life_.started = true;
      c->Start();
    }
    batch.clear();
  }
}

void Engine::RebuildCallList() {
  callList_.clear();
  auto addTree = [this](auto&& self, GameObject* go) -> void {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components_) {
      if (!IsTransform(c.get())) callList_.emplace_back(c.get());
    }
    Transform* t = go->transform_;
    for (Transform* child : t->children_) self(self, child->gameObject());
  };
  auto addScene = [&](Scene* s) {
    for (GameObject* root : s->roots_) addTree(addTree, root);
  };
  for (auto& s : scenes_) addScene(s.get());
  addScene(keepScene_.get());
  callListVersion_ = structureVersion_;
}

void Engine::CallAll(Callback which) {
  if (callListVersion_ != structureVersion_) RebuildCallList();
  // The list holds handles: a callback may destroy, disable or add components.
  std::size_t n = callList_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = callList_[i].get();
    if (!c || !c->life_.started || c->life_.destroyed || !c->enabled_) continue;
    if (!c->gameObject_->activeInHierarchy()) continue;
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
    }
    if (callListVersion_ != structureVersion_ && callList_.size() != n) {
      // Rebuilt underneath us by a nested phase; stay on the old snapshot length.
      n = std::min(n, callList_.size());
    }
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (hasFocus_ == hasFocus) return;
  hasFocus_ = hasFocus;
  SendFocus(hasFocus);
}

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
  if (buildDepth_ > 0) {
    // Nested build: the outer one wakes everything.
    builtRoots_.insert(builtRoots_.end(), roots.begin(), roots.end());
    return;
  }
  if (target != templateScene_.get()) WakeBuilt(roots);
}

void Engine::WakeBuilt(const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs) {
    GameObject* go = r.get();
    if (!go) continue;
    // Objects reparented under another built object are woken with their new root.
    GameObject* top = go->transform_->root()->gameObject();
    if (top != go && std::find(roots.begin(), roots.end(), top) != roots.end()) continue;
    if (go->activeInHierarchy_) Activate(go);
  }
}

GameObject* Engine::CreateGameObject(std::string name) {
  Scene* scene = creationScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->RegisterWith({});
  go->scene_ = scene;
  scene->objects_.push_back(std::move(owned));
  scene->roots_.push_back(go);
  auto t = std::make_unique<Transform>();
  static_cast<Component*>(t.get())->cloner_ = &detail::CloneAs<Transform>;
  Transform* tp = t.get();
  tp->gameObject_ = go;
  tp->RegisterWith({});
  go->transform_ = tp;
  go->components_.push_back(std::move(t));
  if (buildDepth_ > 0) builtRoots_.push_back(go);
  MarkStructureChanged();
  return go;
}

void Engine::AttachComponent(GameObject* go, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = go;
  c->RegisterWith({});
  go->components_.push_back(std::move(component));
  MarkStructureChanged();
  // While building, callbacks wait for the whole hierarchy.
  if (buildDepth_ > 0 || go->scene_ == templateScene_.get()) return;
  if (!go->activeInHierarchy_) return;
  c->life_.awoken = true;
  c->Awake();
  if (c->enabled_ && go->activeInHierarchy_ && !c->life_.destroyed) DeliverEnable(c);
}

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

void Engine::Activate(GameObject* go) {
  // Awake and OnEnable per component in attach order, then the children in order. Each
  // step re-checks: a callback may switch things off again.
  std::vector<Ref<Component>> comps(go->components_.size());
  for (std::size_t i = 0; i < go->components_.size(); ++i) comps[i] = go->components_[i].get();
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || !go->activeInHierarchy_ || c->life_.destroyed) continue;
    if (!c->life_.awoken) {
      c->life_.awoken = true;
      c->Awake();
    }
    if (c->enabled_ && go->activeInHierarchy_ && ref.get()) DeliverEnable(c);
  }
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : go->transform_->children_) kids.emplace_back(t->gameObject());
  for (auto& k : kids) {
    GameObject* child = k.get();
    if (child && child->activeInHierarchy_ && child->transform_->parent_ == go->transform_)
      Activate(child);
  }
}

void Engine::Deactivate(GameObject* go) {
  scheduler_.StopForObject(go->registryId());
  std::vector<Ref<Component>> comps(go->components_.size());
  for (std::size_t i = 0; i < go->components_.size(); ++i) comps[i] = go->components_[i].get();
  for (auto& ref : comps) {
    if (Component* c = ref.get()) DeliverDisable(c);
  }
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : go->transform_->children_) kids.emplace_back(t->gameObject());
  for (auto& k : kids) {
    GameObject* child = k.get();
    if (child && !child->activeInHierarchy_) Deactivate(child);
  }
}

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
  std::vector<GameObject*> changed;
  SetHierarchyFlags(go, parentActive, changed);
  MarkStructureChanged();
  if (changed.empty() || go->scene_ == templateScene_.get() || buildDepth_ > 0) return;
  if (value)
    Activate(go);
  else
    Deactivate(go);
}

void Engine::SetComponentEnabled(Component* c, bool value) {
  if (!c->HasEnabledSwitch() || c->enabled_ == value) return;
  c->enabled_ = value;
  MarkStructureChanged();
  GameObject* go = c->gameObject_;
  if (!go || !go->activeInHierarchy_ || buildDepth_ > 0 || go->scene_ == templateScene_.get())
    return;
  if (value) {
    if (!c->life_.awoken) {
      c->life_.awoken = true;
      c->Awake();
    }
    if (c->enabled_) DeliverEnable(c);
  } else {
    DeliverDisable(c);
  }
}

void Engine::MoveToScene(GameObject* go, Scene* scene) {
  if (go->scene_ == scene) return;
  Scene* from = go->scene_;
  auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                         [go](const auto& p) { return p.get() == go; });
  if (it != from->objects_.end()) {
    scene->objects_.push_back(std::move(*it));
    from->objects_.erase(it);
  }
  go->scene_ = scene;
  for (Transform* t : go->transform_->children_) MoveToScene(t->gameObject(), scene);
}

void Engine::Reparent(Transform* child, Transform* newParent) {
  GameObject* go = child->gameObject();
  Scene* scene = go->scene_;
  if (child->parent_) {
    child->parent_->RemoveChild(child);
  } else {
    std::erase(scene->roots_, go);
  }
  child->parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(child);
    MoveToScene(go, newParent->gameObject()->scene_);
  } else {
    go->scene_->roots_.push_back(go);
  }
  MarkStructureChanged();
  bool parentActive = newParent ? newParent->gameObject()->activeInHierarchy_ : true;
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
  std::erase(go->scene_->roots_, go);
  MoveToScene(go, keepScene_.get());
  keepScene_->roots_.push_back(go);
  MarkStructureChanged();
}

// ---- destruction ----------------------------------------------------------------------

void Engine::Destroy(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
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
  c->life_.destroyed = true;
  Ref<Component> ref(c);
  scheduler_.StopForComponent(c->registryId());
  DeliverDisable(c);
  if (c->life_.awoken && ref) c->OnDestroy();
  c = ref.get();
  if (!c) return;
  GameObject* go = c->gameObject_;
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> dead = std::move(*it);
    list.erase(it);
  }
  MarkStructureChanged();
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
    g->destroyPending_ = true;
    scheduler_.StopForObject(g->registryId());
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      c->life_.destroyed = true;
      scheduler_.StopForComponent(c->registryId());
    }
  }
  for (auto& r : subtree) {
    GameObject* g = r.get();
    if (!g) continue;
    std::vector<Ref<Component>> comps(g->components_.size());
    for (std::size_t i = 0; i < g->components_.size(); ++i) comps[i] = g->components_[i].get();
    for (auto& cr : comps) {
      if (Component* c = cr.get()) DeliverDisable(c);
    }
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (c && c->life_.awoken) c->OnDestroy();
    }
  }
  if (!ref) return;
  FreeGameObject(go);
  MarkStructureChanged();
}

void Engine::FreeGameObject(GameObject* go) {
  Transform* t = go->transform_;
  Scene* scene = go->scene_;
  if (t->parent_) {
    t->parent_->RemoveChild(t);
    t->parent_ = nullptr;
  } else {
    std::erase(scene->roots_, go);
  }
  std::vector<GameObject*> subtree;
  detail::WalkHierarchy(go, true, [&](const GameObject* g) {
    subtree.push_back(const_cast<GameObject*>(g));
    return false;
  });
  // Unregister everything first so destructors running below see dead handles only.
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) c->Unregister();
    g->Unregister();
  }
  for (GameObject* g : subtree) {
    Scene* s = g->scene_;
    auto it = std::find_if(s->objects_.begin(), s->objects_.end(),
                           [g](const auto& p) { return p.get() == g; });
    if (it != s->objects_.end()) {
      std::unique_ptr<GameObject> dead = std::move(*it);
      s->objects_.erase(it);
      dead->transform_->children_.clear();
    }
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

void Engine::ProcessLoads() {
  while (!pendingLoads_.empty()) {
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (auto& load : loads) {
      if (load.unload) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s.get() == load.unload; });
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
  MarkStructureChanged();
}

Scene* Engine::LoadNow(int buildIndex, LoadSceneMode mode) {
  auto& registry = SceneRegistry();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size())) return nullptr;
  if (mode == LoadSceneMode::Single) {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) UnloadScene(it->get());
    scenes_.clear();
    activeScene_ = nullptr;
  }
  const SceneEntry& entry = registry[static_cast<std::size_t>(buildIndex)];
  scenes_.emplace_back(new Scene(entry.name, buildIndex));
  Scene* scene = scenes_.back().get();
  if (mode == LoadSceneMode::Single) activeScene_ = scene;
  SceneManager::Builder builder = entry.builder;  // the builder may register more scenes
  if (Trace::enabled()) {
    Trace::Emit("scene", {{"name", scene->name()},
                          {"index", buildIndex},
                          {"mode", mode == LoadSceneMode::Single ? "single" : "additive"}});
  }
  Build(scene, [&] { builder(*scene); });
  auto listeners = loadedListeners_;
  for (auto& [id, fn] : listeners) fn(*scene, mode);
  RunHooks(Phase::AfterSceneLoad);
  return scene;
}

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
  TemplateBuilder builder = b->second;
  Build(templateScene_.get(), [&] { root = builder(); });
  if (root) root->SetName(std::string(name));
  templates_.emplace(std::string(name), root);
  return root;
}

GameObject* Engine::InstantiateTemplate(std::string_view name, Transform* parent) {
  GameObject* t = GetTemplate(name);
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
  Transform* t = copy->transform_;
  if (parent) {
    Vector3 wp = original->transform_->position();
    Quaternion wr = original->transform_->rotation();
    std::erase(target->roots_, copy);
    t->parent_ = parent;
    parent->children_.push_back(t);
    if (worldPositionStays) {
      t->SetPosition(wp);
      t->SetRotation(wr);
    }
  }
  std::vector<GameObject*> changed;
  SetHierarchyFlags(copy, parent ? parent->gameObject()->activeInHierarchy_ : true, changed);
  MarkStructureChanged();
  if (buildDepth_ > 0) {
    if (!parent) builtRoots_.push_back(copy);
    return copy;
  }
  if (target != templateScene_.get() && copy->activeInHierarchy_) Activate(copy);
  return copy;
}

}  // namespace engine

// ---- scene manager --------------------------------------------------------------------

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  auto& r = SceneRegistry();
  for (auto& e : r) {
    if (e.name == name) {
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
    op.Complete();
    return op;
  }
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
