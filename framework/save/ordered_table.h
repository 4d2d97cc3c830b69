#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A string-keyed table that enumerates in the order each key first entered it
// (ordinal, case-sensitive keys). Updating an existing key keeps its place and
// allocates nothing.
template <typename T>
class OrderedTable {
 public:
  using Entry = std::pair<std::string, T>;

  const T* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

  // Overwrites in place, or appends.
  void Set(std::string_view key, T value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_[it->second].second = value;
      return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), value);
  }

  // Keeps the entries for which keep(entry) is true, in their order.
  template <typename Pred>
  std::size_t RemoveUnless(Pred keep) {
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
      if (keep(e)) kept.push_back(std::move(e));
    }
    std::size_t removed = entries_.size() - kept.size();
    entries_ = std::move(kept);
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    return removed;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace game
