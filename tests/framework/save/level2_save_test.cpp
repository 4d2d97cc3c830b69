// A level-2 save written in another order, or by a later version with keys this one does
// not know, loads into the level's flags, plays on and is written back with every key it
// held, in its own places and with its own values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/file.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/hub02.h"
#include "framework/save/ordered_table.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level2/barrel_crash.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"
#include "puzzles/grid_manager.h"
#include "tests/framework/save/save_image.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using BoolKeys = std::vector<std::pair<std::string, bool>>;
using IntKeys = std::vector<std::pair<std::string, std::int32_t>>;

struct SavedLevel2 {
  const char* name;
  BoolKeys bools;
  IntKeys ints;
};

// The level-2 flags of a game in the middle of 1932: the shop's machine and the basement
// solved, its found texts found, the letter posted, the grid not yet.
const BoolKeys kPlayed = {{"02.Night", true},      {"02.ClockLid", true}, {"02.TrappedRaven", true},
                          {"02.Zoomed", true},     {"02.Key", true},      {"02.GotLetter", true},
                          {"02.SendLetter", true}, {"02.Bells", true},    {"02.Barrel", true},
                          {"02.Rope", true},       {"02.Wine", true},     {"02.Lizzard", true},
                          {"02.Train", false},     {"Brenna", true}};

SavedLevel2 Reversed() {
  SavedLevel2 s{"Reversed", kPlayed, {{"02.Dir", 3}, {"Time", 900}, {"Level", 1}}};
  std::reverse(s.bools.begin(), s.bools.end());
  return s;
}

SavedLevel2 WithLaterKeys() {
  SavedLevel2 s{"WithLaterKeys", {}, {}};
  s.bools = {{"04.Lighthouse", true}, {"02.Barrel", true}};
  for (const auto& kv : kPlayed) {
    if (kv.first != "02.Barrel") s.bools.push_back(kv);
  }
  s.bools.push_back({"02.Mirror", false});
  s.ints = {{"Level", 1}, {"04.Dir", 17}, {"02.Dir", 3}, {"Time", 900}, {"Hints", -2}};
  return s;
}

class Level2SaveTest : public test::EngineTest, public ::testing::WithParamInterface<SavedLevel2> {
 protected:
  std::string SavePath() const { return (dataDir_ / SaveSystem::kFileName).string(); }
};

TEST_P(Level2SaveTest, LoadsPlaysAndSavesBackEveryKey) {
  const SavedLevel2& saved = GetParam();
  ASSERT_TRUE(
      engine::File::WriteAllBytes(SavePath(), test::SaveImage(saved.bools, saved.ints).File()));

  SaveSystem::Load(false);
  EXPECT_EQ(SaveSystem::CurrentLevel, 1);
  EXPECT_TRUE(SaveSystem::IsBrenna);
  EXPECT_TRUE(ClockShopOpening::HasSecretKey);
  EXPECT_TRUE(BarrelCrash::OpenBottom);
  EXPECT_TRUE(HouseRope::HasFallen);
  EXPECT_TRUE(PuddleText::Spilled);
  EXPECT_TRUE(HuntTheLizzard::Trapped);
  EXPECT_FALSE(GridManager::SolvedLevel2);
  EXPECT_EQ(Hub02::FacingDir, 3);

  // Played on: the hub turned to the booth and the grid solved, each saved as the game does.
  MainMenu::Load = true;
  SisterSet::SetBrenna(true);
  Hub02::FacingDir = 4;
  SaveSystem::Save();
  GridManager::SolvedLevel2 = true;
  SaveSystem::Save();
  SaveSystem::WaitForWrites();

  const Bytes file = engine::File::ReadAllBytes(SavePath()).value_or(Bytes{});
  ASSERT_EQ(file.size(), SaveSystem::kFileSize);
  Bytes plain = file;
  SaveSystem::MixBytes(plain, static_cast<int>(plain.size()), false);
  OrderedTable<bool> bools;
  OrderedTable<std::int32_t> ints;
  SaveSystem::ReadTables(plain, bools, ints);

  // Every key of the file is still there, in its place, with its value or the played one.
  std::vector<std::string> order;
  for (const auto& e : bools) order.push_back(e.first);
  for (std::size_t i = 0; i < saved.bools.size(); ++i) {
    const auto& [key, value] = saved.bools[i];
    SCOPED_TRACE(key);
    ASSERT_LT(i, order.size());
    EXPECT_EQ(order[i], key) << "the file's keys keep their places";
    ASSERT_NE(bools.Find(key), nullptr);
    EXPECT_EQ(*bools.Find(key), key == "02.Train" ? true : value);
  }
  for (const auto& [key, value] : saved.ints) {
    SCOPED_TRACE(key);
    ASSERT_NE(ints.Find(key), nullptr);
    if (key == "02.Dir") {
      EXPECT_EQ(*ints.Find(key), 4);
    } else if (key != "Time") {
      EXPECT_EQ(*ints.Find(key), value);
    }
  }
  for (std::string_view key : SaveSystem::KnownKeys()) {
    EXPECT_TRUE(bools.Contains(key) || ints.Contains(key)) << key << ": every known key written";
  }

  // And the written save loads into the same flags.
  GridManager::SolvedLevel2 = false;
  BarrelCrash::OpenBottom = false;
  Hub02::FacingDir = 0;
  SaveSystem::Load(false);
  EXPECT_TRUE(GridManager::SolvedLevel2);
  EXPECT_TRUE(BarrelCrash::OpenBottom);
  EXPECT_TRUE(HouseRope::HasFallen);
  EXPECT_TRUE(PuddleText::Spilled);
  EXPECT_TRUE(HuntTheLizzard::Trapped);
  EXPECT_EQ(Hub02::FacingDir, 4);
}

INSTANTIATE_TEST_SUITE_P(Orders, Level2SaveTest, ::testing::Values(Reversed(), WithLaterKeys()),
                         [](const ::testing::TestParamInfo<SavedLevel2>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
