#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

using namespace engine;

// Base of the scene services that the scene itself places (input, rooms, fade...):
// finds the active instance, never creates one.
template <typename T>
class HorvikSingleton : public Component {
 public:
  // The cached instance, found again when it is missing, destroyed or inactive. Empty
  // when no active instance exists.
  static T* Inst() {
    T* cached = _inst.get();
    if (!cached || !cached->gameObject()->activeInHierarchy()) {
      _inst = FindObjectOfType<T>();
      cached = _inst.get();
    }
    return cached;
  }

  void Awake() override { _inst = FindObjectOfType<T>(); }

 protected:
  static inline Ref<T> _inst;
};

}  // namespace game
