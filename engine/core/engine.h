#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace engine {

class Component;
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

  int AddHook(Phase phase, std::function<void()> hook);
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
  void MarkStructureChanged() { ++structureVersion_; }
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

  std::uint64_t frameSteps() const { return frameSteps_; }

 private:
  enum class Callback { FixedUpdate, Update, LateUpdate };
  void RunHooks(Phase phase);
  void RunStarts();
  void CallAll(Callback which);
  void RebuildCallList();
  void RunFixedSteps();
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
    std::function<void()> fn;
    bool removed = false;
  };
  std::deque<Hook> hooks_;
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

  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> callList_;
  std::uint64_t structureVersion_ = 1;
  std::uint64_t callListVersion_ = 0;
  std::unordered_map<std::string, GameObject*> templates_;

  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  bool inFrame_ = false;
  bool hasFocus_ = true;
  std::uint64_t frameSteps_ = 0;
};

}  // namespace engine
