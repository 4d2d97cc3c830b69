#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

namespace detail {
// Stops a debug build with the handle's type named, where a release build would crash
// somewhere less helpful.
[[noreturn]] void DeadRefDereferenced(const std::type_info& type);

// While a hierarchy is being copied, handles copied into the new components are
// redirected from the originals to their copies. Set only by the cloner.
struct RefRemap {
  virtual ObjectRegistry::Id Map(ObjectRegistry::Id id) const = 0;
  static const RefRemap*& Active() {
    static const RefRemap* active = nullptr;
    return active;
  }

 protected:
  ~RefRemap() = default;
};
}  // namespace detail

// Weak handle to an engine object (or an interface that a component implements).
// Reads as null once the object is destroyed; never dangles.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Assign(object); }
  Ref(const Ref& other) : id_(Remapped(other.id_)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Assign(other.get());
  }
  Ref& operator=(const Ref& other) {
    id_ = Remapped(other.id_);
    return *this;
  }
  Ref& operator=(T* object) {
    Assign(object);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    id_ = {};
    return *this;
  }

  T* get() const {
    Object* o = ObjectRegistry::Resolve(id_);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  // Dereferencing a dead or empty handle is a programmer error: test it first.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  // Explicit, so a handle is never turned into a pointer that outlives the call unnoticed.
  explicit operator T*() const { return get(); }

  ObjectRegistry::Id id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* Checked() const {
    T* object = get();
#ifndef NDEBUG
    if (!object) detail::DeadRefDereferenced(typeid(T));
#endif
    return object;
  }
  void Assign(T* object) {
    if (!object) {
      id_ = {};
      return;
    }
    const Object* base;
    if constexpr (std::is_base_of_v<Object, T>) {
      base = object;
    } else {
      base = dynamic_cast<const Object*>(object);
    }
    id_ = base ? base->registryId() : ObjectRegistry::Id{};
  }
  static ObjectRegistry::Id Remapped(ObjectRegistry::Id id) {
    const detail::RefRemap* remap = detail::RefRemap::Active();
    return remap ? remap->Map(id) : id;
  }

  ObjectRegistry::Id id_{};
};

}  // namespace engine
