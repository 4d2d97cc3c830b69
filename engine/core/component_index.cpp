#include "engine/core/component_index.h"

#include "engine/core/component.h"

namespace engine {

ComponentIndex::Bucket* ComponentIndex::BucketOf(const std::type_info& type) {
  auto it = bucketOf_.find(&type);
  if (it != bucketOf_.end()) return it->second;
  Bucket* found = nullptr;
  for (const auto& b : buckets_) {
    if (*b->type == type) found = b.get();
  }
  if (!found) {
    buckets_.push_back(std::make_unique<Bucket>());
    found = buckets_.back().get();
    found->type = &type;
  }
  bucketOf_.emplace(&type, found);
  return found;
}

bool ComponentIndex::Has(const Component* c) const {
  const std::size_t id = c->registryId().index;
  return id < byId_.size() && byId_[id].who == c;
}

void ComponentIndex::Add(Component* c) {
  if (!c->isRegistered() || Has(c)) return;
  Bucket* bucket = BucketOf(typeid(*c));
  // A class seen for the first time (or again after its bucket emptied) joins the finds
  // asked since that it answers.
  for (; bucket->askedUpTo < asked_.size(); ++bucket->askedUpTo) {
    Asked& asked = *asked_[bucket->askedUpTo];
    if (asked.matches(c)) asked.buckets.push_back(bucket);
  }
  const std::size_t id = c->registryId().index;
  if (id >= byId_.size()) byId_.resize(id + id / 2 + 64);
  byId_[id] = Entry{c, bucket, static_cast<std::uint32_t>(bucket->items.size())};
  bucket->items.push_back(c);
  ++count_;
}

void ComponentIndex::Remove(const Component* c) {
  if (!Has(c)) return;
  Entry& entry = byId_[c->registryId().index];
  auto& items = entry.bucket->items;
  // Order within a class does not matter: finds order what they take by the hierarchy.
  if (entry.slot + 1 != items.size()) {
    Component* moved = items.back();
    items[entry.slot] = moved;
    byId_[moved->registryId().index].slot = entry.slot;
  }
  items.pop_back();
  entry = Entry{};
  --count_;
}

const std::vector<ComponentIndex::Bucket*>& ComponentIndex::Query(const std::type_info& type,
                                                                  Matches matches) {
  auto it = askedIndex_.find(&type);
  if (it != askedIndex_.end()) return asked_[it->second]->buckets;
  for (std::size_t i = 0; i < asked_.size(); ++i) {
    if (*asked_[i]->type == type) {
      askedIndex_.emplace(&type, i);
      return asked_[i]->buckets;
    }
  }
  auto asked = std::make_unique<Asked>();
  asked->type = &type;
  asked->matches = matches;
  for (const auto& bucket : buckets_) {
    // Every member is of the bucket's class, so one answers for all; an empty bucket
    // lags behind and is tested when a member comes.
    if (bucket->items.empty() || bucket->askedUpTo != asked_.size()) continue;
    if (matches(bucket->items.front())) asked->buckets.push_back(bucket.get());
    ++bucket->askedUpTo;
  }
  askedIndex_.emplace(&type, asked_.size());
  asked_.push_back(std::move(asked));
  return asked_.back()->buckets;
}

}  // namespace engine
