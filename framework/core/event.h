#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// A static multicast event. Handlers run in subscription order; the list is replaced
// as a whole on every change, so a handler may unsubscribe itself or others while the
// event runs without affecting the running call. Invoking allocates nothing.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` identifies the subscriber (usually the component) for Remove.
  void Add(const void* owner, Handler handler) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back(Entry{owner, std::move(handler)});
    list_ = std::move(next);
  }
  // Removes every handler of that owner.
  void Remove(const void* owner) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (const Entry& e : *list_) {
      if (e.owner != owner) next->push_back(e);
    }
    list_ = next->empty() ? nullptr : std::move(next);
  }
  void Clear() { list_.reset(); }
  bool empty() const { return !list_ || list_->empty(); }
  std::size_t count() const { return list_ ? list_->size() : 0; }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> list_;
};

}  // namespace game
