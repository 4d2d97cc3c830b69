#pragma once

// The clue tables in docs/ (docs/levelN_clues.md) as the clue tests read them, and the
// lookups every one of those tests makes on the built level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/rooms/room.h"

namespace game::testing {

// A cell without its padding and its code quotes.
inline std::string ClueTrim(const std::string& s) {
  const auto first = s.find_first_not_of(" `");
  const auto last = s.find_last_not_of(" `");
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The trimmed cells of every row of the table in docs/`file` (the checkout's docs beside its
// assets): rows of at least six cells, without the heading ("Puzzle | ...") and its rule.
inline std::vector<std::vector<std::string>> ReadClueTable(const std::string& file) {
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  std::ifstream in(std::string(assets ? assets : "assets") + "/../docs/" + file);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("| ", 0) != 0 || line.find("---") != std::string::npos) continue;
    std::vector<std::string> cells;
    std::stringstream cellStream(line.substr(1));
    std::string cell;
    while (std::getline(cellStream, cell, '|')) cells.push_back(ClueTrim(cell));
    if (cells.size() < 6 || cells[0] == "Puzzle") continue;
    rows.push_back(std::move(cells));
  }
  return rows;
}

// The nearest room above the object.
inline Room* RoomOf(engine::GameObject* go) {
  for (engine::Transform* t = go->transform(); t; t = t->parent()) {
    if (Room* room = t->gameObject()->GetComponent<Room>()) return room;
  }
  return nullptr;
}

inline bool IsUnder(engine::GameObject* go, engine::GameObject* ancestor) {
  for (engine::Transform* t = go->transform(); t; t = t->parent()) {
    if (t->gameObject() == ancestor) return true;
  }
  return false;
}

// The furnishing of `sister` ("Brenna" or "Isolde") in the room around `clue`, and the other
// sister's, for a clue the table gives to one sister only.
struct SisterFurnishings {
  engine::GameObject* own = nullptr;
  engine::GameObject* other = nullptr;
};

// Fails fatally (check with ASSERT_NO_FATAL_FAILURE) unless `clue` stands in a room with both
// furnishings; expects it in `sister`'s.
inline void FindFurnishings(engine::GameObject* clue, const std::string& sister,
                            SisterFurnishings& out) {
  ASSERT_TRUE(sister == "Brenna" || sister == "Isolde") << sister;
  ASSERT_NE(clue, nullptr);
  Room* room = RoomOf(clue);
  ASSERT_NE(room, nullptr) << "a clue stands in a room";
  out.own = (sister == "Brenna" ? room->brennaPrefab : room->isoldePrefab).get();
  out.other = (sister == "Brenna" ? room->isoldePrefab : room->brennaPrefab).get();
  ASSERT_NE(out.own, nullptr);
  ASSERT_NE(out.other, nullptr);
  EXPECT_TRUE(IsUnder(clue, out.own)) << "in " << sister << "'s furnishing";
}

}  // namespace game::testing
