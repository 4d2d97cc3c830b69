#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/bindings.h"
#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/ref.h"

namespace engine {

// An event of a UI element (a button's click, a slider's change). Scenes bind it to
// methods registered in Bindings (persistent calls, copied with the element and
// remapped by Instantiate); code adds listeners at run time (not copied). Invoke runs
// the persistent calls, then the listeners, each in the order added; a listener may add
// or remove listeners while it runs (the change applies from the next Invoke).
template <typename... Args>
class UIEvent {
 public:
  UIEvent() = default;
  UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
  UIEvent& operator=(const UIEvent& other) {
    persistent_ = other.persistent_;
    listeners_.reset();
    return *this;
  }

  // Calls `method` on `target` with the event's own argument (a float for a slider;
  // nothing for a click).
  void AddPersistentListener(Component* target, std::string method) {
    persistent_.push_back(Persistent{target, std::move(method), {}, true});
  }
  // Calls `method` on `target` with a fixed argument set in the scene.
  void AddPersistentListener(Component* target, std::string method, MessageArg arg) {
    persistent_.push_back(Persistent{target, std::move(method), std::move(arg), false});
  }
  int persistentCount() const { return static_cast<int>(persistent_.size()); }

  int AddListener(std::function<void(Args...)> fn) {
    auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    next->push_back({nextId_, std::move(fn)});
    listeners_ = std::move(next);
    return nextId_++;
  }
  void RemoveListener(int id) {
    if (!listeners_) return;
    auto next = std::make_shared<List>(*listeners_);
    std::erase_if(*next, [id](const auto& l) { return l.first == id; });
    listeners_ = std::move(next);
  }
  void RemoveAllListeners() { listeners_.reset(); }
  int listenerCount() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

  void Invoke(Args... args) {
    for (std::size_t i = 0; i < persistent_.size(); ++i) {
      // Copied: a call may rebind the event.
      const Persistent p = persistent_[i];
      Component* target = p.target.get();
      if (!target) continue;
      const bool called = Bindings::Invoke(target, p.method, p.dynamic ? ArgOf(args...) : p.arg);
      if (!called) {
        Debug::LogWarning("UI event: {0} on '{1}' has no bound method '{2}'", target->TypeName(),
                          target->gameObject()->name(), p.method);
      }
    }
    // Holding the list keeps it alive while listeners replace it.
    std::shared_ptr<const List> list = listeners_;
    if (!list) return;
    for (const auto& l : *list) l.second(args...);
  }

 private:
  using List = std::vector<std::pair<int, std::function<void(Args...)>>>;
  struct Persistent {
    Ref<Component> target;
    std::string method;
    MessageArg arg;
    bool dynamic = false;
  };
  static MessageArg ArgOf() { return MessageArg::None(); }
  static MessageArg ArgOf(float v) { return MessageArg::Float(v); }
  static MessageArg ArgOf(int v) { return MessageArg::Int(v); }
  static MessageArg ArgOf(bool v) { return MessageArg::Int(v ? 1 : 0); }

  std::vector<Persistent> persistent_;
  std::shared_ptr<const List> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
