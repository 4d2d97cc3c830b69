#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Scene;
}

namespace game {

class SceneBuilder;

// One object being set up: pose, layer, tag and components, each call returning the
// node so a builder file reads as a list. Converts to the object it names.
class SceneNode {
 public:
  SceneNode(SceneBuilder& builder, engine::GameObject* go) : builder_(&builder), go_(go) {}

  // Local pose: position in units, rotation as Euler degrees.
  SceneNode& At(const engine::Vector3& localPosition);
  SceneNode& Rotated(const engine::Vector3& localEulerDegrees);
  SceneNode& Scaled(const engine::Vector3& localScale);
  // A layer by its project name; an unknown name logs with the object's name and keeps 0.
  SceneNode& Layer(std::string_view layerName);
  SceneNode& Tag(std::string tag);
  // Hidden until something shows it (a room that is not the first one).
  SceneNode& Inactive();

  // A component, given its scene values by the setter before anything wakes.
  template <typename T, typename Setter>
  T* Add(Setter&& setter) {
    T* c = go_->AddComponent<T>();
    std::forward<Setter>(setter)(*c);
    return c;
  }
  template <typename T>
  T* Add() {
    return go_->AddComponent<T>();
  }

  // A child of this object.
  SceneNode Child(std::string name);

  engine::GameObject* get() const { return go_; }
  engine::GameObject* operator->() const { return go_; }
  operator engine::GameObject*() const { return go_; }

 private:
  SceneBuilder* builder_;
  engine::GameObject* go_;
};

// Puts one scene (or a room or a piece of one) together: objects by name, and
// references between them bound by path once everything exists. Links are resolved by
// Finish(), or by the destructor, which a builder function reaches before it returns:
// that is before any Awake of what it built, so a component may read its links in Awake.
class SceneBuilder {
 public:
  // The scene being built (its name is in every log line of the links).
  explicit SceneBuilder(engine::Scene& scene);
  // The scene that objects are made in now: the one being built, else the active one.
  SceneBuilder();
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // An object under parent (a root when null).
  SceneNode Object(std::string name, engine::GameObject* parent = nullptr);

  // Fills field (a Ref<T> member of owner) with the T of the object at path once the
  // builder finishes; for Ref<GameObject> and Ref<Transform> the object itself. The path
  // runs from the scene's roots ("RoomManager/Clockshop01/Door") and finds hidden
  // objects too. fieldName is for the log only.
  template <typename T>
  void Link(engine::Component* owner, engine::Ref<T>& field, std::string_view fieldName,
            std::string path) {
    AddLink(owner, &field, nullptr, 0, fieldName, std::move(path), &Resolve<T>, TypeNameOf<T>());
  }
  // Appends an empty slot to the list and fills it the same way; the slot's place in
  // the list is kept, so links and direct entries can be mixed in order.
  template <typename T>
  void Link(engine::Component* owner, std::vector<engine::Ref<T>>& list, std::string_view fieldName,
            std::string path) {
    list.emplace_back();
    AddLink(owner, &list, &SlotOf<T>, list.size() - 1, fieldName, std::move(path), &Resolve<T>,
            TypeNameOf<T>());
  }

  // Resolves the pending links; each one that does not resolve logs an error naming the
  // scene, the path, the owner's type and the field, and leaves the field empty.
  // Returns how many did not resolve. Later calls resolve only links added since.
  int Finish();

  // The object at a path from the scene's roots, hidden ones included; null if none.
  engine::GameObject* FindPath(std::string_view path) const;

  const std::string& sceneName() const { return sceneName_; }
  engine::Scene* scene() const { return scene_; }

  // What the latest finished builders did (the last 256), oldest first, for the scene
  // smoke tests.
  struct Report {
    std::string scene;
    int links = 0;
    int unresolved = 0;
  };
  static const std::vector<Report>& reports();
  static void ClearReports();

 private:
  // Writes the found object into the field at slot; false when it is not a T.
  using Resolver = bool (*)(void* slot, engine::GameObject* target);
  using SlotFn = void* (*)(void* list, std::size_t index);

  struct PendingLink {
    engine::Ref<engine::Component> owner;
    std::string ownerType;
    void* field;
    SlotFn slot;  // null for a single Ref; else the field is a list
    std::size_t index;
    std::string fieldName;
    std::string path;
    Resolver resolve;
    std::string wantedType;
  };

  void AddLink(engine::Component* owner, void* field, SlotFn slot, std::size_t index,
               std::string_view fieldName, std::string path, Resolver resolve,
               std::string wantedType);

  template <typename T>
  static bool Resolve(void* slot, engine::GameObject* target) {
    auto& ref = *static_cast<engine::Ref<T>*>(slot);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      ref = target;
    } else if constexpr (std::is_same_v<T, engine::Transform>) {
      ref = target->transform();
    } else {
      T* found = target->GetComponent<T>();
      if (!found) return false;
      ref = found;
    }
    return true;
  }
  // Null when the list was cut short after the link was made.
  template <typename T>
  static void* SlotOf(void* list, std::size_t index) {
    auto& refs = *static_cast<std::vector<engine::Ref<T>>*>(list);
    return index < refs.size() ? &refs[index] : nullptr;
  }
  template <typename T>
  static std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
  }
  static std::string TypeNameOf(const std::type_info& type);

  engine::Scene* scene_ = nullptr;
  std::string sceneName_;
  std::vector<PendingLink> links_;
  int linkCount_ = 0;
  int unresolvedCount_ = 0;
};

}  // namespace game

// Links a member of a component, naming the field after the member:
// SCENE_LINK(b, trigger, myRoom, "RoomManager/Clockshop").
#define SCENE_LINK(builder, component, member, path) \
  (builder).Link((component), (component)->member, #member, (path))
