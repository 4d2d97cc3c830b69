#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
class Collision;
class Collision2D;

// Base of everything attached to a game object. Callbacks run only for enabled
// components of objects active in the hierarchy; the engine calls them in
// hierarchy pre-order, then attach order.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  // Runs OnEnable / OnDisable inside the call when the object is active.
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Starts a routine owned by this component. The first step runs inside this call.
  // On an inactive object nothing starts and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Lifecycle and frame callbacks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  // Every frame while button 0 is held after a press on this object's collider.
  virtual void OnMouseDrag() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

  // Bit i set: the class overrides per-frame callback i (Engine::FrameCallback), so the
  // engine calls it there. Recorded by AddComponent; a component attached some other
  // way is called for all of them.
  std::uint8_t frameCallbackMask() const { return frameCallbacks_; }
  static constexpr std::uint8_t kAllFrameCallbacks = 0b111;

  // Components with no enabled switch of their own (the transform) report false.
  virtual bool HasEnabledSwitch() const { return true; }
  // Name of the most derived class, for logs and the trace.
  std::string TypeName() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class ObjectCloner;

  // Lifecycle bookkeeping, never copied into a clone.
  struct Life {
    bool awoken = false;
    bool enableSent = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;  // OnDestroy delivered or pending
  };

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  Life life_{};
  std::uint8_t frameCallbacks_ = kAllFrameCallbacks;
  std::uint8_t listed_ = 0;     // the engine's callback lists that hold this component
  bool placing_ = false;        // being placed in those lists anew (engine scratch)
  std::uint64_t liveFrom_ = 0;  // first callback walk that may call it since activation
  // Copies the most derived type; null when that type cannot be copied.
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

}  // namespace engine

#include "engine/core/game_object.h"  // IWYU pragma: keep (templates above use it)

namespace engine {

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
