/*
 * Keeps the slot table that turns an Id into an object pointer and ties each Object's registration
 * to it. A slot is reserved, then filled, and on release gets a new generation and joins the free
 * list, so older Ids stop matching. Resolve reads the address and size saved by Publish, which
 * must therefore run whenever the vector grows.
 */
#include "engine/core/object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

using Slot = ObjectRegistry::Slot;

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a default Id never resolves
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
};

Table& table() {
  static Table t;
  return t;
}

int nextInstanceId = -1;

}  // namespace

ObjectRegistry::Id ObjectRegistry::Reserve() {
  Table& t = table();
  std::uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    Publish();
  }
  Slot& s = t.slots[index];
  s.reserved = true;
  s.object = nullptr;
  return Id{index, s.generation};
}

void ObjectRegistry::Fill(Id id, Object* object) {
  Table& t = table();
  assert(id.index < t.slots.size() && t.slots[id.index].generation == id.generation);
  t.slots[id.index].object = object;
  t.slots[id.index].reserved = false;
  ++t.live;
}

ObjectRegistry::Id ObjectRegistry::Register(Object* object) {
  Id id = Reserve();
  Fill(id, object);
  return id;
}

void ObjectRegistry::Unregister(Id id) {
  Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  // A stale Id stops here; otherwise its index could enter the free list twice and two objects
  // would share a slot.
  if (s.generation != id.generation) return;
  // A slot reserved but not filled was not counted in live.
  if (s.object) --t.live;
  s.object = nullptr;
  s.reserved = false;
  ++s.generation;
  // Generation 0 means no object, so a wrap from 4294967295 continues at 1.
  if (s.generation == 0) s.generation = 1;
  t.freeList.push_back(id.index);
}

void ObjectRegistry::Publish() {
  const Table& t = table();
  slots_ = t.slots.data();
  slotCount_ = static_cast<std::uint32_t>(t.slots.size());
}

std::size_t ObjectRegistry::LiveCount() { return table().live; }

Object::Object() : instanceId_(nextInstanceId--) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId--) {}
Object::Object(const Object& other) : name_(other.name_), instanceId_(nextInstanceId--) {}

Object::~Object() { Unregister(); }

// Generation 0 asks for a fresh slot; any other Id must already be reserved.
void Object::RegisterWith(ObjectRegistry::Id id) {
  if (id.generation == 0)
    id = ObjectRegistry::Register(this);
  else
    ObjectRegistry::Fill(id, this);
  id_ = id;
}

// Clearing id_ makes a second call do nothing, so the destructor may follow an explicit
// Unregister.
void Object::Unregister() {
  if (id_.generation != 0) ObjectRegistry::Unregister(id_);
  id_ = {};
}

}  // namespace engine
