#pragma once

#include <cstdint>
#include <memory>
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

  // By the component's registry slot: it must be registered while it is indexed.
  void Add(Component* c);
  void Remove(const Component* c);
  bool Has(const Component* c) const;

  // Calls visit for each indexed component that matches takes, class by class.
  template <typename F>
  void ForEachMatching(const std::type_info& type, Matches matches, F&& visit) {
    for (const Bucket* bucket : Query(type, matches)) {
      for (Component* c : bucket->items) visit(c);
    }
  }

  std::size_t size() const { return count_; }

 private:
  struct Bucket {
    const std::type_info* type;
    std::vector<Component*> items;
    std::size_t askedUpTo = 0;  // tested against asked_[0..askedUpTo)
  };
  struct Entry {
    const Component* who = nullptr;
    Bucket* bucket = nullptr;
    std::uint32_t slot = 0;
  };
  struct Asked {
    const std::type_info* type;
    Matches matches;
    std::vector<Bucket*> buckets;
  };
  const std::vector<Bucket*>& Query(const std::type_info& type, Matches matches);
  Bucket* BucketOf(const std::type_info& type);

  // Keyed by the address of the class's type_info, with a compare by name when an
  // address is new, so a class whose type_info is not unique still has one bucket.
  std::unordered_map<const std::type_info*, Bucket*> bucketOf_;
  std::vector<std::unique_ptr<Bucket>> buckets_;
  std::vector<Entry> byId_;  // by registry slot index
  std::size_t count_ = 0;
  // Finds asked so far, in the order first asked; a bucket is tested through a member,
  // so an emptied one catches up when its class next appears.
  std::vector<std::unique_ptr<Asked>> asked_;
  std::unordered_map<const std::type_info*, std::size_t> askedIndex_;
};

}  // namespace engine
