#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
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
  std::string type;

  bool IsDead() const { return key == nullptr && !object; }
};

EventOwner DescribeEventOwner(const engine::Object& owner);
void WarnDeadEventOwner(const EventOwner& owner);

}  // namespace detail

// A static multicast event. Handlers run in subscription order; the list is replaced
// as a whole on every change, so a handler may unsubscribe itself or others while the
// event runs without affecting the running call.
//
// An engine object that subscribes is held weakly: if it is destroyed without
// unsubscribing, its handlers are skipped (they would run on a dead object), dropped,
// and one warning names it and its type. Invoking allocates nothing unless it finds
// such a dead subscriber.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` is the subscriber (usually the component itself) that Remove names.
  void Add(const engine::Object* owner, Handler handler) {
    assert(owner != nullptr && owner->isRegistered() && "event subscribers are live objects");
    Append(detail::DescribeEventOwner(*owner), std::move(handler));
  }
  void Add(EventKey key, Handler handler) {
    assert(key.address() != nullptr);
    detail::EventOwner owner;
    owner.key = key.address();
    Append(std::move(owner), std::move(handler));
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
    for (const std::shared_ptr<const Subscriber>& s : *snapshot) {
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
  using List = std::vector<std::shared_ptr<const Subscriber>>;

  void Append(detail::EventOwner owner, Handler handler) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back(
        std::make_shared<const Subscriber>(Subscriber{std::move(owner), std::move(handler)}));
    list_ = std::move(next);
  }

  template <typename Pred>
  void RemoveIf(Pred matches) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (const auto& s : *list_) {
      if (!matches(s->owner)) next->push_back(s);
    }
    list_ = next->empty() ? nullptr : std::move(next);
  }

  // Works on the current list, not the snapshot that saw the dead: a subscriber that
  // left (or was dropped by a nested Invoke) in the meantime is not warned about.
  void DropDead() {
    if (!list_) return;
    auto next = std::make_shared<List>();
    std::vector<engine::ObjectRegistry::Id> warned;
    for (const auto& s : *list_) {
      if (!s->owner.IsDead()) {
        next->push_back(s);
        continue;
      }
      const engine::ObjectRegistry::Id id = s->owner.object.id();
      bool already = false;
      for (const engine::ObjectRegistry::Id& w : warned) already = already || w == id;
      if (already) continue;
      warned.push_back(id);
      detail::WarnDeadEventOwner(s->owner);
    }
    list_ = next->empty() ? nullptr : std::move(next);
  }

  std::shared_ptr<const List> list_;
};

}  // namespace game
