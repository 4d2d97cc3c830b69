#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class GameObject;

// A loaded scene: it owns its game objects; roots keep a stable order.
class Scene {
 public:
  ~Scene();
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  int RootIndexOf(const GameObject* go) const;
  void SetRootIndex(GameObject* go, int index);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class ObjectCloner;
  Scene(std::string name, int buildIndex);
  // Ownership changes in constant time; objects_ keeps no order.
  void Adopt(std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> Release(GameObject* go);

  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;  // ownership, any order
  std::vector<GameObject*> roots_;                    // hierarchy order
};

enum class LoadSceneMode { Single, Additive };

// Scene builders registered by name in build order (index 0 is the start scene), and
// loading. A load is carried out at the end of the frame; the caller's code runs on.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // The registry outlives engines: a process registers its scenes once.
  static void Register(std::string name, Builder builder);
  static void ClearRegistry();
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int index);
  static int BuildIndexOf(std::string_view name);  // -1 when the build lacks it

  // An unknown name or index logs an error and changes nothing.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Done at the earliest at the end of the frame it is asked in; an unknown name gives
  // an operation that is already done and changes nothing.
  static AsyncOperation LoadSceneAsync(std::string_view name,
                                       LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static int sceneCount();  // loaded scenes, the keep-across-loads one not counted
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);

  // Called after each scene is loaded and its objects are awake.
  static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
