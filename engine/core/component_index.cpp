#include "engine/core/component_index.h"

#include "engine/core/component.h"

namespace engine {

void ComponentIndex::Add(Component* c) {
  if (slots_.count(c)) return;
  std::unique_ptr<Bucket>& owned = buckets_[std::type_index(typeid(*c))];
  if (!owned) owned = std::make_unique<Bucket>();
  Bucket* bucket = owned.get();
  // A class seen for the first time (or again after its bucket emptied) joins the finds
  // asked since that it answers.
  for (; bucket->askedUpTo < asked_.size(); ++bucket->askedUpTo) {
    Asked& asked = *asked_[bucket->askedUpTo];
    if (asked.matches(c)) asked.buckets.push_back(bucket);
  }
  slots_.emplace(c, Entry{bucket, static_cast<std::uint32_t>(bucket->items.size())});
  bucket->items.push_back(c);
}

void ComponentIndex::Remove(const Component* c) {
  auto it = slots_.find(c);
  if (it == slots_.end()) return;
  const Entry entry = it->second;
  slots_.erase(it);
  auto& items = entry.bucket->items;
  // Order within a class does not matter: finds order what they take by the hierarchy.
  if (entry.slot + 1 != items.size()) {
    items[entry.slot] = items.back();
    slots_[items[entry.slot]].slot = entry.slot;
  }
  items.pop_back();
}

const std::vector<ComponentIndex::Bucket*>& ComponentIndex::Query(const std::type_info& type,
                                                                  Matches matches) {
  auto [it, made] = askedIndex_.try_emplace(std::type_index(type), asked_.size());
  if (!made) return asked_[it->second]->buckets;
  auto asked = std::make_unique<Asked>();
  asked->matches = matches;
  for (auto& [cls, bucket] : buckets_) {
    // Every member is of the bucket's class, so one answers for all; an empty bucket
    // lags behind and is tested when a member comes.
    if (bucket->items.empty() || bucket->askedUpTo != asked_.size()) continue;
    if (matches(bucket->items.front())) asked->buckets.push_back(bucket.get());
    ++bucket->askedUpTo;
  }
  asked_.push_back(std::move(asked));
  return asked_.back()->buckets;
}

}  // namespace engine
