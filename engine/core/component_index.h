#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Every attached component, by its most derived class, so finding the components that
// are a T looks at the classes that are a T and their members alone, whatever the size
// of the scenes. Which classes are a T is worked out once per T (one cast per class) and
// kept up to date as classes first appear.
class ComponentIndex {
 public:
  using Matches = bool (*)(Component*);

  void Add(Component* c);
  void Remove(const Component* c);
  bool Has(const Component* c) const { return slots_.count(c) != 0; }

  // Calls visit for each indexed component that matches takes, class by class.
  template <typename F>
  void ForEachMatching(const std::type_info& type, Matches matches, F&& visit) {
    for (const Bucket* bucket : Query(type, matches)) {
      for (Component* c : bucket->items) visit(c);
    }
  }

  std::size_t size() const { return slots_.size(); }

 private:
  struct Bucket {
    std::vector<Component*> items;
    std::size_t askedUpTo = 0;  // tested against asked_[0..askedUpTo)
  };
  struct Entry {
    Bucket* bucket;
    std::uint32_t slot;
  };
  struct Asked {
    Matches matches;
    std::vector<Bucket*> buckets;
  };
  const std::vector<Bucket*>& Query(const std::type_info& type, Matches matches);

  std::unordered_map<std::type_index, std::unique_ptr<Bucket>> buckets_;
  std::unordered_map<const Component*, Entry> slots_;
  // Finds asked so far, in the order first asked; a bucket is tested through a member,
  // so an emptied one catches up when its class next appears.
  std::vector<std::unique_ptr<Asked>> asked_;
  std::unordered_map<std::type_index, std::size_t> askedIndex_;
};

}  // namespace engine
