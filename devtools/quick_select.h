#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace game {

// The data of the developers' quick-select tool: named lists of engine objects (scene
// objects or project assets) kept at hand, in the developer's order or sorted by name.
class QuickSelect {
 public:
  enum class ListType { None = 0, Project = 1, Hierarchy = 2, SceneSelection = 3 };

  // One named list. Moves and look-ups with a number outside the list do nothing (or
  // find nothing) instead of reaching past either end.
  class ObjectList {
   public:
    std::string listName;
    std::vector<engine::Ref<engine::Object>> objects;         // the developer's order
    std::vector<engine::Ref<engine::Object>> orderedObjects;  // by name, ascending

    ObjectList() = default;
    explicit ObjectList(std::string listName);

    void Add(engine::Object* addObject);
    // The first occurrence.
    void Remove(engine::Object* removeObject);
    // Swap with the entry before (after); the sorted list is not touched.
    void MoveUp(int nrToMove);
    void MoveDown(int nrToMove);
    // The index in the sorted list (abc) or the developer's; -1 when absent.
    int ListNr(const engine::Object* activeObject, bool abc);
    bool IsInList(const engine::Object* compareThis) const;
    // Drops every entry whose object is gone.
    void Validate();
    float Count() const { return static_cast<float>(objects.size()); }
    // Null for a number outside the list.
    engine::Object* GetObject(int nr, bool abc);

   private:
    void Sort();
    void SortIfEmpty();
  };

  class ListContainer {
   public:
    ListType listType = ListType::None;
    std::vector<ObjectList> lists;

    ListContainer() = default;
    explicit ListContainer(ListType listType) : listType(listType) {}

    void CreateList(std::string listName);
    void AddList(ObjectList list);
    // The first list of exactly that name, else null.
    ObjectList* GetList(std::string_view listName);
  };
};

}  // namespace game
