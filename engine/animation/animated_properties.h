#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

class Component;

// Float members of components that clips may key, by type name and member name, so a
// clip curve "Raven_Wing.open" finds the Raven_Wing on its object and writes its `open`.
// Registrations last for the run; register before the first animator binds its clips.
class AnimatedProperties {
 public:
  struct Accessor {
    std::string typeName;
    std::string member;
    Component* (*find)(GameObject* go) = nullptr;
    std::function<float(Component*)> get;
    std::function<void(Component*, float)> set;
  };

  template <typename T>
  static void Register(std::string typeName, std::string member, float T::*field) {
    Add(Accessor{std::move(typeName), std::move(member), &FindOn<T>,
                 [field](Component* c) { return static_cast<T*>(c)->*field; },
                 [field](Component* c, float v) { static_cast<T*>(c)->*field = v; }});
  }
  // For members behind a getter and a setter.
  template <typename T>
  static void Register(std::string typeName, std::string member, float (T::*getter)() const,
                       void (T::*setter)(float)) {
    Add(Accessor{std::move(typeName), std::move(member), &FindOn<T>,
                 [getter](Component* c) { return (static_cast<T*>(c)->*getter)(); },
                 [setter](Component* c, float v) { (static_cast<T*>(c)->*setter)(v); }});
  }

  // "Type.member"; null when nothing is registered under it.
  static const Accessor* Find(std::string_view property);

 private:
  template <typename T>
  static Component* FindOn(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
  }
  static void Add(Accessor accessor);
};

}  // namespace engine
