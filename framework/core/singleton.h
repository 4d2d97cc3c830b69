#pragma once

#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

using namespace engine;

std::string DemangleTypeName(const char* mangled);

// Options a Singleton<T> type may declare: `static constexpr SingletonOptions
// singletonOptions{true};` keeps a created instance across scene loads.
struct SingletonOptions {
  bool DontDestroyOnLoad = false;
  std::string ToString() const {
    return std::string("[DontDestroyOnLoad:") + (DontDestroyOnLoad ? "True" : "False") + "]";
  }
};

namespace detail {
template <typename T>
constexpr SingletonOptions OptionsOf() {
  if constexpr (requires { T::singletonOptions; }) {
    return T::singletonOptions;
  } else {
    return SingletonOptions{};
  }
}
}  // namespace detail

// Base of the services found in the scene or made on demand (the sound service, the
// loading-scene helpers). Never empty.
template <typename T>
class Singleton : public Component {
 public:
  static inline bool DEBUG_ENABLED = false;

  static T* Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (!_instance) {
      _instance = FindObjectOfType<T>();
      std::vector<T*> all = FindObjectsOfType<T>();
      if (all.size() > 1) {
        Debug::LogError(
            "[Singleton] Something went really wrong - there should never be more than 1 "
            "singleton! Reopening "
            "the scene might fix it.");
        for (T* found : all) {
          Debug::LogError("Multiple singletons of type {0} detected. Found on {1}",
                          found->TypeName(), found->gameObject()->name());
        }
      } else if (!_instance) {
        GameObject* go = GameObject::Create("(singleton) " + std::string(TypeNameOf()));
        _instance = go->template AddComponent<T>();
        constexpr SingletonOptions options = detail::OptionsOf<T>();
        if (options.DontDestroyOnLoad) DontDestroyOnLoad(go);
        if (DEBUG_ENABLED) {
          Debug::Log(
              "[Singleton] An instance of {0} is needed in the scene, so '{1}' was created with "
              "options: {2}",
              TypeNameOf(), go->name(), options.ToString());
        }
      } else if (DEBUG_ENABLED) {
        Debug::Log("[Singleton] Using instance already created: {0}",
                   _instance->gameObject()->name());
      }
    }
    return _instance.get();
  }

 private:
  // The class name alone; the game's classes sit in one namespace.
  static std::string TypeNameOf() { return DemangleTypeName(typeid(T).name()); }

  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
};

}  // namespace game
