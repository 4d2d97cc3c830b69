#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace engine {

class Component;
class ComponentIndex;
class GameObject;
class Transform;

// State that a layer of the engine (input, physics, audio...) keeps per engine. Made on
// first use through Engine::Service<T>() and destroyed with the engine, in reverse.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// The headless engine: scenes, the frame step and the lifecycle. One at a time; tests
// make a fresh one per case.
class Engine {
 public:
  // Points of the frame where layers plug in their work (see docs/architecture.md).
  enum class Phase {
    Input,             // after the clocks
    FixedStep,         // each fixed step, after FixedUpdate: physics and its messages
    PhysicsAnimators,  // each fixed step, before FixedStep hooks
    PointerOver,       // after the fixed steps
    Animators,         // after routines
    Audio,             // after LateUpdate
    Layout,            // after audio: canvases and dirty texts laid out
    Render,            // after layout: after-camera hooks
    EndOfFrame,        // after end-of-frame routines, before deferred destruction
    AfterSceneLoad,    // after a scene load was carried out
    Count
  };

  // Order of hooks within a phase: lower runs first, equal ones in the order they were
  // added. The engine's services take the named places; a hook added without an order
  // runs after them (Game).
  enum class HookOrder : int {
    // Input: last frame's draw records are cleared before this frame's input is read.
    RenderStateReset = 100,    // mesh draws and material passes
    ImmediateDrawReset = 110,  // debug lines and labels
    InputSampling = 120,
    PhysicsAnimators = 100,  // PhysicsAnimators: animators on the physics step
    PhysicsStep = 100,       // FixedStep: the 3D world's stage, then the 2D world's
    PointerEvents = 100,     // PointerOver
    Animators = 100,         // Animators
    AudioCallbacks = 100,    // Audio: end-of-event callbacks
    CanvasLayout = 100,      // Layout
    Cameras = 100,           // Render: after-camera hooks
    Game = 1000,
  };

  // The per-frame callbacks a component can take part in (Component::frameCallbackMask).
  enum class FrameCallback { FixedUpdate, Update, LateUpdate, Count };

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  // One frame of dt seconds (real time advances by realDt, by default the same).
  void Step(float dt);
  void Step(float dt, float realDt);
  bool inFrame() const { return inFrame_; }

  Scheduler& scheduler() { return scheduler_; }

  int AddHook(Phase phase, HookOrder order, std::function<void()> hook);
  int AddHook(Phase phase, std::function<void()> hook) {
    return AddHook(phase, HookOrder::Game, std::move(hook));
  }
  void RemoveHook(int id);

  template <typename T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    services_.emplace(std::type_index(typeid(T)), std::move(owned));
    serviceOrder_.push_back(std::type_index(typeid(T)));
    return ref;
  }
  template <typename T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Scene bookkeeping used by the object model.
  Scene* activeScene() const { return activeScene_; }
  Scene* keepAcrossLoadsScene() const { return keepScene_.get(); }
  Scene* templateScene() const { return templateScene_.get(); }
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  // The scene that objects made now belong to.
  Scene* creationScene() const;

  // Carries out requested scene loads now (tests and the runner's start-up).
  void ApplyPendingLoads();
  void RequestLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation::State> op);
  void RequestUnload(Scene* scene, std::shared_ptr<AsyncOperation::State> op);
  bool SetActiveScene(Scene* scene);
  int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
  void RemoveSceneLoadedListener(int id);

  // Object model (called by GameObject, Component, Transform and the free functions).
  GameObject* CreateGameObject(std::string name);
  void AttachComponent(GameObject* go, std::unique_ptr<Component> component);
  void SetActive(GameObject* go, bool value);
  void SetComponentEnabled(Component* c, bool value);
  void Reparent(Transform* child, Transform* newParent);
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);
  GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays);
  GameObject* InstantiateTemplate(std::string_view name, Transform* parent);
  // The order of the hierarchy changed somewhere (siblings or roots reordered): the
  // frame callback lists are rebuilt before the next phase that calls components.
  void MarkStructureChanged();
  // The application gained or lost focus: OnApplicationFocus reaches every active,
  // enabled component, once per change.
  void SetFocus(bool hasFocus);
  bool hasFocus() const { return hasFocus_; }
  void SendFocus(bool hasFocus);

  // Object templates: builder functions by name, built once (no callbacks) on first use.
  using TemplateBuilder = std::function<GameObject*()>;
  static void RegisterTemplate(std::string name, TemplateBuilder builder);
  GameObject* GetTemplate(std::string_view name);

  // Runs fn with callbacks held back; then wakes what was built, in hierarchy order.
  void Build(Scene* target, const std::function<void()>& fn);
  bool building() const { return buildDepth_ > 0; }

  // Walk of the active components of every loaded scene; stop by returning true.
  void ForEachActiveComponent(bool (*visit)(Component*, void*), void* ctx);

  // FindObjectOfType and FindObjectsOfType: from the index of live components by type.
  void FindOfType(const std::type_info& type, bool (*matches)(Component*), bool first,
                  std::vector<Component*>& out);
  Component* FindFirstOfType(const std::type_info& type, bool (*matches)(Component*));
  // A component leaves the index (its destructor).
  void ForgetComponent(const Component* c);

  // Entries of a callback's list as the last phase that called it left them (tests).
  std::size_t callListSize(FrameCallback which) const {
    return callLists_[static_cast<std::size_t>(which)].size();
  }

  std::uint64_t frameSteps() const { return frameSteps_; }

 private:
  using Callback = FrameCallback;
  void RunHooks(Phase phase);
  void SortHooks();
  void RunStarts();
  void CallAll(Callback which);
  void FlushCallLists();
  void RebuildCallLists();
  template <typename F>
  void ForEachSubscriber(F&& add);
  void CompactCallLists();
  void InsertInCallLists(Component* c);
  void OrderKey(const Component* c, std::vector<std::uint64_t>& key) const;
  std::size_t SceneOrdinal(const Scene* scene) const;
  bool Listable(const Component* c) const;
  void QueuePlacement(GameObject* go);
  void IndexTree(GameObject* go);
  bool Findable(const Component* c) const;
  void PlaceSubtrees(std::vector<Component*>& place);
  void RemoveRoot(Scene* scene, GameObject* go);
  void RunFixedSteps();
  // Calls fn for each live child of go, in order, on the reused handle stack.
  template <typename Fn>
  void ForEachChild(GameObject* go, Fn&& fn);
  void Activate(GameObject* go);    // the object has become active in the hierarchy
  void Deactivate(GameObject* go);  // the object has stopped being active in the hierarchy
  void SetHierarchyFlags(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
  void DeliverEnable(Component* c);
  void DeliverDisable(Component* c);
  void ProcessDestroys();
  void DestroyGameObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void FreeGameObject(GameObject* go);
  void ProcessLoads();
  void UnloadScene(Scene* scene);
  Scene* LoadNow(int buildIndex, LoadSceneMode mode);
  void MoveToScene(GameObject* root, Scene* scene);
  void WakeBuilt(const std::vector<GameObject*>& roots);

  Scheduler scheduler_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keepScene_;
  std::unique_ptr<Scene> templateScene_;
  Scene* activeScene_ = nullptr;
  Scene* buildTarget_ = nullptr;
  int buildDepth_ = 0;
  std::vector<GameObject*> builtRoots_;

  struct Hook {
    int id;
    Phase phase;
    HookOrder order;
    std::function<void()> fn;
    bool removed = false;
  };
  std::deque<Hook> hooks_;
  // Per phase, positions in hooks_ by declared order; re-sorted only when no phase runs.
  std::array<std::vector<std::size_t>, static_cast<std::size_t>(Phase::Count)> hookOrder_;
  bool hooksDirty_ = false;
  int hookDepth_ = 0;
  int nextHookId_ = 1;

  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> op;
    Scene* unload = nullptr;
  };
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loadedListeners_;
  int nextListenerId_ = 1;

  // Scratch stacks of activation: each call uses the part above where it found them.
  std::vector<Ref<Component>> compStack_;
  std::vector<Ref<GameObject>> objectStack_;
  std::vector<GameObject*> changedStack_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startBatch_;  // RunStarts', swapped with the queue
  bool startsRunning_ = false;

  // Frame callback lists: per callback, the components whose class overrides it, on
  // objects that were active when the list was last fixed, in call order. Fixed up at
  // the start of a calling phase, never while one walks them.
  std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(Callback::Count)> callLists_;
  std::vector<Ref<Component>> pendingPlace_;   // activated or added since
  std::vector<Ref<GameObject>> pendingMoved_;  // subtrees whose place in the order changed
  std::size_t staleListed_ = 0;  // listed components deactivated, destroyed or freed since
  bool orderDirty_ = false;
  int callDepth_ = 0;
  std::uint64_t walkEpoch_ = 0;  // counts walks; see Component::liveFrom_
  std::vector<Component*> placeScratch_;
  std::vector<std::uint64_t> keyScratch_;
  std::vector<std::uint64_t> probeScratch_;

  std::unique_ptr<ComponentIndex> index_;  // live components by type
  std::vector<GameObject*> topScratch_;
  // PlaceSubtrees' lists, kept so that switching a room's objects on allocates nothing
  // once warm.
  struct PlaceScratch {
    std::vector<GameObject*> objects;
    std::array<std::vector<Component*>, static_cast<std::size_t>(Callback::Count)> runs;
    std::vector<std::array<std::size_t, static_cast<std::size_t>(Callback::Count)>> ends;
    std::vector<Component*> reset;
    std::vector<Ref<Component>> run;
  } placeLists_;
  std::vector<std::pair<std::vector<std::uint64_t>, Component*>> findScratch_;
  std::vector<Component*> firstScratch_;  // FindFirstOfType's, so it allocates nothing warm
  std::unordered_map<std::string, GameObject*> templates_;

  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  bool inFrame_ = false;
  bool hasFocus_ = true;
  std::uint64_t frameSteps_ = 0;
};

}  // namespace engine
