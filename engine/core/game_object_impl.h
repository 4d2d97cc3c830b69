/*
 * Looks up, creates and copies components by static type. As is the shared type test: the getters
 * apply it to components_, skipping entries marked destroyed, and the child and parent variants
 * repeat that along WalkHierarchy or ParentOf. AddComponent records what only the static type can
 * tell, the copy function and the frame callback mask, before the engine takes ownership. The
 * global finds hand the engine a typeid and a type-erased matcher, then cast the results back.
 */
#pragma once
// Template bodies of game_object.h; included from there only.

#include "engine/core/component.h"

namespace engine {

namespace detail {
// The downcast is unchecked, so c must really be a T; AddComponent ensures this by storing the
// instantiation for the type it has just made. A type that can't be copied gives null, which the
// cloner logs and skips.
template <typename T>
std::unique_ptr<Component> CloneAs(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}

// Whether T overrides a per-frame callback: naming it through T gives a pointer to a
// member of Component only when no class between them declares it. A name that is not
// accessible or ambiguous counts as overridden, so the component is called.
template <typename T>
constexpr std::uint8_t FrameCallbacksOf() {
  // Bit 0 stands for FixedUpdate, bit 1 for Update and bit 2 for LateUpdate. A component
  // overriding just Update and LateUpdate gets 2 | 4 = 6.
  std::uint8_t mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= 1u << 0;
  } else {
    mask |= 1u << 0;
  }
  if constexpr (requires { &T::Update; }) {
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= 1u << 1;
  } else {
    mask |= 1u << 1;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= 1u << 2;
  } else {
    mask |= 1u << 2;
  }
  return mask;
}

// Gives null when c isn't a T. A final class has no subclasses, so comparing exact types is enough
// and avoids a dynamic_cast; other targets, such as interfaces, need the cast. c must not be null,
// as typeid(*c) would throw.
template <typename T>
T* As(Component* c) {
  if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

// Pre-order walk of a hierarchy; stops when visit returns true.
template <typename F>
bool WalkHierarchy(const GameObject* root, bool includeInactive, F&& visit) {
  // Descendants of an inactive object needn't be tested, since being active in the hierarchy
  // requires an active parent.
  if (!includeInactive && !root->activeInHierarchy()) return false;
  if (visit(root)) return true;
  // The count is read once, after root's own visit, so visit must not change the child list of an
  // object whose children are being walked.
  const int n = ChildCount(root);
  for (int i = 0; i < n; ++i) {
    if (WalkHierarchy(ChildAt(root, i), includeInactive, visit)) return true;
  }
  return false;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  Component* base = raw;
  // Both fields are set before attaching, because the creation callback can run inside
  // AttachComponent and might already copy this object, which reads them.
  base->cloner_ = &detail::CloneAs<T>;
  base->frameCallbacks_ = detail::FrameCallbacksOf<T>();
  AttachComponent(std::move(owned));
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->life_.destroyed) continue;
    if (T* t = detail::As<T>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  // clear() keeps the capacity, so a caller that reuses one vector allocates only when it has to
  // grow.
  out.clear();
  for (const auto& c : components_) {
    if (c->life_.destroyed) continue;
    if (T* t = detail::As<T>(c.get())) out.push_back(t);
  }
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  detail::WalkHierarchy(this, includeInactive, [&](const GameObject* go) {
    found = go->GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::WalkHierarchy(this, includeInactive, [&](const GameObject* go) {
    for (const auto& c : go->components_) {
      if (c->life_.destroyed) continue;
      if (T* t = detail::As<T>(c.get())) out.push_back(t);
    }
    return false;
  });
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = detail::ParentOf(go)) {
    // An inactive object is skipped rather than ending the loop, because its ancestors may still
    // be active.
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const GameObject* go = this; go; go = detail::ParentOf(go)) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (const auto& c : go->components_) {
      if (c->life_.destroyed) continue;
      if (T* found = detail::As<T>(c.get())) out.push_back(found);
    }
  }
  return out;
}

// Copies the component's whole game object, then returns the copy's component at the original's
// index: for the third component index is 2. A null original gives null, and so does an index past
// the end of the copy's list.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Transform* parent) {
  if (!originalComponent) return nullptr;
  GameObject* source = originalComponent->gameObject();
  // Find the same component by position in the copy.
  std::size_t index = 0;
  for (; index < source->components().size(); ++index) {
    if (source->components()[index].get() == originalComponent) break;
  }
  GameObject* copy = Instantiate(source, parent, false);
  if (!copy || index >= copy->components().size()) return nullptr;
  return detail::As<T>(copy->components()[index].get());
}

namespace detail {
// Wraps As in a function of fixed signature, so its address can be passed to the non-template
// finders.
template <typename T>
bool IsA(Component* c) {
  return As<T>(c) != nullptr;
}
}  // namespace detail

template <typename T>
T* FindObjectOfType() {
  Component* found = detail::FindFirstOfType(typeid(T), &detail::IsA<T>);
  // The null test comes first because As dereferences its argument when T is final.
  return found ? detail::As<T>(found) : nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
  std::vector<Component*> found;
  detail::FindOfType(typeid(T), &detail::IsA<T>, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(detail::As<T>(c));
  return out;
}

}  // namespace engine
