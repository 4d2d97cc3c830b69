/*
 * Keeps each named list in two orders: objects is the source, and orderedObjects is a copy of it
 * sorted by name. Add, Remove and Validate rebuild the copy, while look-ups build it only when it
 * is empty. MoveUp, MoveDown and direct edits of objects therefore leave the copy as it was until
 * the next rebuild. ListContainer owns the lists and finds them by name.
 */
#include "devtools/quick_select.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::Object;
using engine::Ref;

namespace {

// The sign is tested before the size, so a neighbour number of -1 fails just as one past the end
// does.
bool Valid(const std::vector<Ref<Object>>& list, int nr) {
  return nr >= 0 && nr < static_cast<int>(list.size());
}

}  // namespace

QuickSelect::ObjectList::ObjectList(std::string name) : listName(std::move(name)) {}

void QuickSelect::ObjectList::Sort() {
  // Starting from a fresh copy drops removed entries and makes the developer's order decide
  // between equal names.
  orderedObjects = objects;
  // A gone object sorts as an empty name; stable, so equal names keep their order.
  std::stable_sort(orderedObjects.begin(), orderedObjects.end(),
                   [](const Ref<Object>& a, const Ref<Object>& b) {
                     // Must live through the whole comparison, since an and bn may refer to it.
                     // The comparison is by character code, so "Zed" comes before "apple".
                     const std::string none;
                     const std::string& an = a ? a->name() : none;
                     const std::string& bn = b ? b->name() : none;
                     return an < bn;
                   });
}

void QuickSelect::ObjectList::SortIfEmpty() {
  if (orderedObjects.empty()) Sort();
}

void QuickSelect::ObjectList::Add(Object* addObject) {
  objects.emplace_back(addObject);
  Sort();
}

void QuickSelect::ObjectList::Remove(Object* removeObject) {
  auto it = std::find_if(objects.begin(), objects.end(),
                         [&](const Ref<Object>& r) { return r.get() == removeObject; });
  // An absent object removes nothing. When an object was added twice, its later entry stays.
  if (it != objects.end()) objects.erase(it);
  Sort();
}

void QuickSelect::ObjectList::MoveUp(int nrToMove) {
  // Both the entry and its neighbour must exist: of three entries, 2 swaps with 1, but 0 stays put
  // because -1 is no entry.
  if (!Valid(objects, nrToMove) || !Valid(objects, nrToMove - 1)) return;
  std::swap(objects[nrToMove], objects[nrToMove - 1]);
}

void QuickSelect::ObjectList::MoveDown(int nrToMove) {
  if (!Valid(objects, nrToMove) || !Valid(objects, nrToMove + 1)) return;
  std::swap(objects[nrToMove], objects[nrToMove + 1]);
}

// Not const, because the look-up may first have to build the sorted copy.
int QuickSelect::ObjectList::ListNr(const Object* activeObject, bool abc) {
  SortIfEmpty();
  const std::vector<Ref<Object>>& list = abc ? orderedObjects : objects;
  // Only as far as both lists reach: the sorted one may lag behind direct edits.
  const std::size_t n = std::min(objects.size(), list.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (list[i].get() == activeObject) return static_cast<int>(i);
  }
  return -1;
}

bool QuickSelect::ObjectList::IsInList(const Object* compareThis) const {
  return std::any_of(objects.begin(), objects.end(),
                     [&](const Ref<Object>& r) { return r.get() == compareThis; });
}

void QuickSelect::ObjectList::Validate() {
  // Erased before the sort, so the sorted copy holds no gone objects either.
  std::erase_if(objects, [](const Ref<Object>& r) { return !r; });
  Sort();
}

Object* QuickSelect::ObjectList::GetObject(int nr, bool abc) {
  SortIfEmpty();
  const std::vector<Ref<Object>>& list = abc ? orderedObjects : objects;
  // The same number can name different objects in the two orders, so pass the abc value that
  // ListNr was given. An entry whose object is gone also yields null.
  return Valid(list, nr) ? list[static_cast<std::size_t>(nr)].get() : nullptr;
}

void QuickSelect::ListContainer::CreateList(std::string listName) {
  lists.emplace_back(std::move(listName));
}

void QuickSelect::ListContainer::AddList(ObjectList list) { lists.push_back(std::move(list)); }

QuickSelect::ObjectList* QuickSelect::ListContainer::GetList(std::string_view listName) {
  for (ObjectList& list : lists) {
    // Points into the vector: CreateList or AddList may reallocate it and leave the pointer
    // dangling, so don't keep it across them.
    if (list.listName == listName) return &list;
  }
  return nullptr;
}

}  // namespace game
