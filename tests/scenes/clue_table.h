#pragma once

// The clue tables in docs/ (docs/levelN_clues.md) as the clue tests read them, and the
// lookups every one of those tests makes on the built level.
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

}  // namespace game::testing
