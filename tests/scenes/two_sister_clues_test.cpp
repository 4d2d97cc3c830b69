// The three clue tables together: a puzzle that needs both sisters never has every clue of it
// on one sister's device, so neither player can solve it from her own screen alone.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/scenes/clue_table.h"

namespace {

using game::testing::ReadClueTable;

constexpr int kSeesIt = 4;
constexpr int kSolvesIt = 5;

// The sisters a row's "Sees it" names: one of them, or both.
std::set<std::string> Seers(const std::string& cell) {
  if (cell.rfind("both", 0) == 0) return {"Brenna", "Isolde"};
  std::set<std::string> out;
  for (const char* sister : {"Brenna", "Isolde"}) {
    if (cell.find(sister) != std::string::npos) out.insert(sister);
  }
  return out;
}

TEST(TwoSisterCluesTest, EveryPuzzleForBothHasCluesOnBothDevices) {
  int twoSisterPuzzles = 0;
  for (const char* file : {"level1_clues.md", "level2_clues.md", "level3_clues.md"}) {
    SCOPED_TRACE(file);
    const auto rows = ReadClueTable(file);
    ASSERT_FALSE(rows.empty()) << "the table is read";
    std::map<std::string, std::set<std::string>> seers;  // puzzle -> who sees its clues
    std::set<std::string> forBoth;
    for (const auto& row : rows) {
      ASSERT_GT(row.size(), static_cast<std::size_t>(kSolvesIt)) << row[0];
      EXPECT_FALSE(Seers(row[kSeesIt]).empty() && row[kSeesIt] != "—")
          << row[0] << ": \"" << row[kSeesIt] << "\" names no sister";
      for (const auto& sister : Seers(row[kSeesIt])) seers[row[0]].insert(sister);
      if (row[kSolvesIt].rfind("both", 0) == 0) forBoth.insert(row[0]);
    }
    EXPECT_FALSE(forBoth.empty()) << "every level has puzzles for both sisters";
    for (const auto& puzzle : forBoth) {
      const bool onBoth = seers[puzzle] == std::set<std::string>{"Brenna", "Isolde"};
      EXPECT_TRUE(onBoth) << puzzle << ": one sister holds every clue of a puzzle for both";
      ++twoSisterPuzzles;
    }
  }
  EXPECT_GE(twoSisterPuzzles, 15);
}

}  // namespace
