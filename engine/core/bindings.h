#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Component;

// Method names that scenes bind to (button and slider events, animation events,
// messages): per component type, name -> member function. A registration for a base
// class serves its derived classes too.
class Bindings {
 public:
  using Invoker = std::function<void(Component*, const MessageArg&)>;

  template <typename T>
  static void Register(std::string name, void (T::*method)()) {
    Add<T>(std::move(name),
           [method](Component* c, const MessageArg&) { (static_cast<T*>(c)->*method)(); });
  }
  template <typename T>
  static void Register(std::string name, void (T::*method)(float)) {
    Add<T>(std::move(name), [method](Component* c, const MessageArg& a) {
      (static_cast<T*>(c)->*method)(a.kind == MessageArg::Kind::Int ? static_cast<float>(a.i)
                                                                    : a.f);
    });
  }
  template <typename T>
  static void Register(std::string name, void (T::*method)(int)) {
    Add<T>(std::move(name), [method](Component* c, const MessageArg& a) {
      (static_cast<T*>(c)->*method)(a.kind == MessageArg::Kind::Float ? static_cast<int>(a.f)
                                                                      : a.i);
    });
  }
  template <typename T>
  static void Register(std::string name, void (T::*method)(bool)) {
    Add<T>(std::move(name), [method](Component* c, const MessageArg& a) {
      (static_cast<T*>(c)->*method)(a.i != 0);
    });
  }
  template <typename T>
  static void Register(std::string name, void (T::*method)(std::string)) {
    Add<T>(std::move(name),
           [method](Component* c, const MessageArg& a) { (static_cast<T*>(c)->*method)(a.s); });
  }

  // Calls the method on this component if its type has one by that name.
  static bool Invoke(Component* component, std::string_view name, const MessageArg& arg = {});
  static bool Has(Component* component, std::string_view name);

 private:
  struct Entry {
    std::string name;
    bool (*matches)(Component*);
    Invoker invoke;
  };
  static std::vector<Entry>& Table();
  template <typename T>
  static void Add(std::string name, Invoker invoke) {
    Table().push_back(Entry{std::move(name),
                            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                            std::move(invoke)});
  }
};

}  // namespace engine
