#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace game {

// A subscriber that is no engine object (a test fixture, a static): a plain address,
// compared as it is. Whoever subscribes with one guarantees that the address and what
// its handler captures outlive the subscription; nothing checks it.
class EventKey {
 public:
  explicit EventKey(const void* address) : address_(address) {}
  const void* address() const { return address_; }
  bool operator==(const EventKey&) const = default;

 private:
  const void* address_;
};

namespace detail {

// Who a subscription belongs to, as it was when it was made: once the owner is gone
// its name and type can no longer be asked for.
struct EventOwner {
  engine::Ref<engine::Object> object;  // empty for a key
  const void* key = nullptr;           // null for an object
  std::string name;
  const std::type_info* type = nullptr;  // named only if a warning needs it

  bool IsDead() const { return key == nullptr && !object; }
};

// Fills `into` (reusing its name's storage) for an object subscriber.
void DescribeEventOwner(const engine::Object& owner, EventOwner& into);
void WarnDeadEventOwner(const EventOwner& owner);

}  // namespace detail

// A static multicast event. Handlers run in subscription order; the list is replaced
// as a whole on every change, so a handler may unsubscribe itself or others while the
// event runs without affecting the running call.
//
// An engine object that subscribes is held weakly: if it is destroyed without
// unsubscribing, its handlers are skipped (they would run on a dead object), dropped,
// and one warning names it and its type. Invoking allocates nothing unless it finds
// such a dead subscriber; nor do Add and Remove once the event has held as many
// subscribers (the replaced lists and the removed subscribers are kept for reuse, so a
// component enabled and disabled again and again costs the heap nothing).
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` is the subscriber (usually the component itself) that Remove names.
  void Add(const engine::Object* owner, Handler handler) {
    assert(owner != nullptr && owner->isRegistered() && "event subscribers are live objects");
    std::shared_ptr<Subscriber> s = Fresh();
    detail::DescribeEventOwner(*owner, s->owner);
    s->handler = std::move(handler);
    Append(std::move(s));
  }
  void Add(EventKey key, Handler handler) {
    assert(key.address() != nullptr);
    std::shared_ptr<Subscriber> s = Fresh();
    s->owner.key = key.address();
    s->handler = std::move(handler);
    Append(std::move(s));
  }

  // Removes every handler of that owner. An object is matched by its registry handle,
  // so a later object at the same address or in the same registry slot is another owner.
  void Remove(const engine::Object* owner) {
    if (owner == nullptr || !owner->isRegistered()) return;
    const engine::ObjectRegistry::Id id = owner->registryId();
    RemoveIf([id](const detail::EventOwner& o) { return o.key == nullptr && o.object.id() == id; });
  }
  void Remove(EventKey key) {
    RemoveIf([key](const detail::EventOwner& o) { return o.key == key.address(); });
  }

  void Clear() { list_.reset(); }
  bool empty() const { return !list_ || list_->empty(); }
  // Dead subscribers count until an Invoke finds them.
  std::size_t count() const { return list_ ? list_->size() : 0; }

  void Invoke(Args... args) {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    bool sawDead = false;
    for (const std::shared_ptr<Subscriber>& s : *snapshot) {
      if (s->owner.IsDead()) {
        sawDead = true;
        continue;
      }
      s->handler(args...);
    }
    if (sawDead) DropDead();
  }

 private:
  struct Subscriber {
    detail::EventOwner owner;
    Handler handler;
  };
  using List = std::vector<std::shared_ptr<Subscriber>>;

  // A subscriber to fill: a removed one that no list holds any more, else a new one.
  std::shared_ptr<Subscriber> Fresh() {
    for (std::size_t i = free_.size(); i-- > 0;) {
      if (free_[i].use_count() != 1) continue;
      std::shared_ptr<Subscriber> s = std::move(free_[i]);
      free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
      s->owner.object = engine::Ref<engine::Object>();
      s->owner.key = nullptr;
      s->owner.name.clear();
      s->owner.type = nullptr;
      return s;
    }
    return std::make_shared<Subscriber>();
  }

  // An empty list to build the next one in: the one replaced last, unless an Invoke
  // still runs over it.
  std::shared_ptr<List> NextList() {
    std::shared_ptr<List> next = std::move(spare_);
    if (!next || next.use_count() != 1) return std::make_shared<List>();
    next->clear();
    return next;
  }

  // Makes `next` the list. A removed subscriber that nothing runs lets go of its handler
  // now, as it did when it was destroyed with its list.
  void Install(std::shared_ptr<List> next) {
    spare_ = std::move(list_);
    list_ = std::move(next);
    if (spare_ && spare_.use_count() == 1) {
      spare_->clear();
    } else {
      spare_.reset();
    }
    // By index, the handler moved out first: what its captures' destructors do may
    // subscribe or leave again.
    for (std::size_t i = 0; i < free_.size(); ++i) {
      if (free_[i].use_count() != 1 || !free_[i]->handler) continue;
      Handler gone = std::move(free_[i]->handler);
      free_[i]->handler = nullptr;
    }
  }

  void Append(std::shared_ptr<Subscriber> s) {
    std::shared_ptr<List> next = NextList();
    if (list_) next->assign(list_->begin(), list_->end());
    next->push_back(std::move(s));
    Install(std::move(next));
  }

  template <typename Pred>
  void RemoveIf(Pred matches) {
    if (!list_) return;
    std::shared_ptr<List> next = NextList();
    for (const auto& s : *list_) {
      if (matches(s->owner)) {
        free_.push_back(s);
      } else {
        next->push_back(s);
      }
    }
    Install(std::move(next));
  }

  // Works on the current list, not the snapshot that saw the dead: a subscriber that
  // left (or was dropped by a nested Invoke) in the meantime is not warned about.
  void DropDead() {
    if (!list_) return;
    std::shared_ptr<List> next = NextList();
    std::vector<engine::ObjectRegistry::Id> warned;
    for (const auto& s : *list_) {
      if (!s->owner.IsDead()) {
        next->push_back(s);
        continue;
      }
      free_.push_back(s);
      const engine::ObjectRegistry::Id id = s->owner.object.id();
      bool already = false;
      for (const engine::ObjectRegistry::Id& w : warned) already = already || w == id;
      if (already) continue;
      warned.push_back(id);
      detail::WarnDeadEventOwner(s->owner);
    }
    Install(std::move(next));
  }

  std::shared_ptr<List> list_;  // may be empty but kept, for its storage
  std::shared_ptr<List> spare_;
  std::vector<std::shared_ptr<Subscriber>> free_;
};

}  // namespace game
