#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Object;

// Slot table behind every weak handle: an index with a generation, so a handle to a
// destroyed object reads empty instead of dangling. One table for the whole run.
class ObjectRegistry {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const Id&) const = default;
  };

  static Id Register(Object* object);
  // Takes a slot now for an object that will be filled in later (copies of a hierarchy
  // need their ids before the copies exist, so references inside can be remapped).
  static Id Reserve();
  static void Fill(Id id, Object* object);
  static void Unregister(Id id);
  // Inline: every handle's read and every frame call comes through here.
  static Object* Resolve(Id id) {
    if (id.index >= slotCount_) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool reserved = false;
  };

 private:
  // Where the table's slots are now, kept as plain values (zero before the first
  // object) so a read needs no guard of the table's first use.
  static inline const Slot* slots_ = nullptr;
  static inline std::uint32_t slotCount_ = 0;
  static void Publish();
};

// Base of game objects and components: a name and an instance id.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: it gets no id until the engine registers it.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the run; negative like the ids of objects made at run time.
  int GetInstanceID() const { return instanceId_; }
  ObjectRegistry::Id registryId() const { return id_; }
  bool isRegistered() const { return id_.generation != 0; }

 protected:
  friend class Engine;
  friend class ObjectCloner;
  void RegisterWith(ObjectRegistry::Id id);
  void Unregister();

 private:
  std::string name_;
  int instanceId_ = 0;
  ObjectRegistry::Id id_{};
};

}  // namespace engine
