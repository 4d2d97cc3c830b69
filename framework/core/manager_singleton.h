#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"

namespace game {

using namespace engine;

// Base of a manager made on demand and kept for the whole run. The first instance,
// placed or made, is initialised once; any later one is destroyed when it is created.
template <typename T>
class ManagerSingleton : public Component {
 public:
  static T* Instance() {
    if (!instance) {
      GameObject* go = GameObject::Create("(singleton) " + DemangleTypeName(typeid(T).name()));
      SetInstance(go->template AddComponent<T>());
    }
    return instance.get();
  }

  static void SetInstance(T* value) {
    if (instance && instance.get() != value) {
      Destroy(value->gameObject());
      value->SetEnabled(false);
      return;
    }
    if (!instance) {
      instance = value;
      DontDestroyOnLoad(value->gameObject());
    }
  }

  virtual void Initialize() {}

  void Awake() override {
    bool wasEmpty = !instance;
    SetInstance(static_cast<T*>(this));
    if (wasEmpty) Initialize();
  }

 protected:
  static inline Ref<T> instance;
};

}  // namespace game
