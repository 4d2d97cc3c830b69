// "expect save KEY at least N": a count that only grows, like the seconds played.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/platform/file_writer.h"
#include "framework/save/save_system.h"
#include "framework/save/time_counter.h"
#include "interface/main_menu.h"
#include "tests/app/script_fixture.h"

namespace {

class ExpectSaveAtLeastTest : public test::ScriptFixture {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterGameCommands();
  }
};

TEST_F(ExpectSaveAtLeastTest, HoldsOnTheValueOrMoreAndRunsOutBelowIt) {
  game::SaveSystem::Load(false);
  game::MainMenu::Load = true;
  game::TimeCounter::SecondsPlayed = 120;
  game::SaveSystem::Save();
  EXPECT_EQ(Play("expect save Time at least 120\n"), Result::Done);
  EXPECT_EQ(Play("expect save Time at least 100 within 1\n"), Result::Done);
  EXPECT_EQ(Play("expect save Time at least 121 within 3\n", 10), Result::Fail);
  EXPECT_EQ(Play("expect save Time 100 within 3\n", 10), Result::Fail) << "exact without it";
}

// The check keeps the last file it read: a save that changes the file, and one that
// writes the old bytes again, are both read afresh.
TEST_F(ExpectSaveAtLeastTest, EachNewSaveIsReadAgain) {
  game::SaveSystem::Load(false);
  game::MainMenu::Load = true;
  for (int seconds : {120, 130, 120}) {
    game::TimeCounter::SecondsPlayed = seconds;
    game::SaveSystem::Save();
    EXPECT_EQ(Play("expect save Time " + std::to_string(seconds) + "\n"), Result::Done) << seconds;
    EXPECT_EQ(Play("expect save Time at least 125 within 2\n", 5),
              seconds >= 125 ? Result::Done : Result::Fail)
        << seconds;
  }
}

// While a save is on its way to the disk, a check it does not pass fails that frame
// without waiting for the write; one it passes waits and reads the file.
TEST_F(ExpectSaveAtLeastTest, WaitsForTheDiskOnlyWhenTheSaveOnItsWayPasses) {
  game::SaveSystem::Load(false);
  game::MainMenu::Load = true;
  game::TimeCounter::SecondsPlayed = 120;
  game::SaveSystem::Save();
  game::SaveSystem::WaitForWrites();
  engine::FileWriter::Testing::Hold();
  game::TimeCounter::SecondsPlayed = 130;
  game::SaveSystem::Save();
  ASSERT_NE(game::SaveSystem::UnwrittenSave(), nullptr);
  EXPECT_EQ(Play("expect save Time 120 within 2\n", 5), Result::Fail) << "the file's old save";
  EXPECT_EQ(Play("expect savebytes 0 within 2\n", 5), Result::Fail);
  EXPECT_EQ(engine::FileWriter::pending(), 1u) << "nothing waited for the held write";
  EXPECT_EQ(Play("expect save Time 130\n"), Result::Done);
  EXPECT_EQ(engine::FileWriter::pending(), 0u);
  EXPECT_EQ(game::SaveSystem::UnwrittenSave(), nullptr);
}

TEST_F(ExpectSaveAtLeastTest, TakesOnlyANumberKey) {
  EXPECT_NE(Refusal("expect save Brenna at least 1")
                .find("'at least' takes a save key of a whole "
                      "number"),
            std::string::npos);
  EXPECT_NE(Refusal("expect save Time at least soon").find("takes a whole number"),
            std::string::npos);
  EXPECT_EQ(Refusal("expect save Time at least 3 within 2s"), "");
}

}  // namespace
