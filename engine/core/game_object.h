#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Transform;
class Scene;

// Argument of a message sent by name to every component of an object.
struct MessageArg {
  enum class Kind { None, Int, Float, String, Object } kind = Kind::None;
  int i = 0;
  float f = 0;
  std::string s;
  Object* o = nullptr;
  static MessageArg None() { return {}; }
  static MessageArg Int(int v) { return {Kind::Int, v, 0, {}, nullptr}; }
  static MessageArg Float(float v) { return {Kind::Float, 0, v, {}, nullptr}; }
  static MessageArg String(std::string v) { return {Kind::String, 0, 0, std::move(v), nullptr}; }
  static MessageArg Obj(Object* v) { return {Kind::Object, 0, 0, {}, v}; }
};

// A named node of a scene: a transform, a tag, a layer and components.
class GameObject final : public Object {
 public:
  // Made in the scene being built, else in the active scene. The scene owns it.
  static GameObject* Create(std::string name = "New Game Object");
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // OnEnable / OnDisable of the whole affected subtree run inside this call.
  void SetActive(bool value);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Stored only; nothing is drawn.
  int hideFlags = 0;

  // The creation callback (and OnEnable) runs inside the call, except while a scene or
  // template is being built, when they wait until the whole hierarchy is in place.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Self included, hierarchy pre-order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then the ancestors.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  std::size_t componentCount() const { return components_.size(); }

  // Calls the bound method of that name on every enabled component that has one.
  // Returns whether any component took it.
  bool SendMessage(std::string_view method, const MessageArg& arg = MessageArg::None());

  // Active objects only. A name with '/' is a path from a root ("/A/B/C" or "A/B").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  bool isDestroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class ObjectCloner;
  friend class Component;

  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Scene* scene_ = nullptr;
  std::size_t sceneSlot_ = 0;  // index in scene_->objects_
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Free functions of the engine, as the game calls them.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);
// Copies a live object or a template's hierarchy: components with their values, handles
// inside the copy pointing at the copies. The copy's name gets "(Clone)".
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent,
                                                        Transform* parent = nullptr);

// Finds components on objects active in the hierarchy, in every loaded scene; disabled
// components count.
template <typename T>
T* FindObjectOfType();
template <typename T>
std::vector<T*> FindObjectsOfType();

namespace detail {
void ForEachActiveComponent(bool (*visit)(Component*, void*), void* ctx);
// The components that matches takes (those that are a T, for typeid(T)), active in the
// hierarchy of a loaded scene, in call order; or the first of them.
void FindOfType(const std::type_info& type, bool (*matches)(Component*),
                std::vector<Component*>& out);
Component* FindFirstOfType(const std::type_info& type, bool (*matches)(Component*));
bool BuildingNow();
int ChildCount(const GameObject* go);
GameObject* ChildAt(const GameObject* go, int index);
GameObject* ParentOf(const GameObject* go);
template <typename T>
std::unique_ptr<Component> CloneAs(const Component& c);
}  // namespace detail

}  // namespace engine

#include "engine/core/game_object_impl.h"
#include "engine/core/transform.h"  // IWYU pragma: keep (callers use transform() at once)
