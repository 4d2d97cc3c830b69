/*
 * Checks the preference store from typed reads and writes in memory to the JSON file prefs.json
 * and back. Setters change a table that goes to disk through Save, a frame's end or the engine's
 * shutdown, and the first access after a start reads it in again. Tests of damaged input therefore
 * write the file first and call PlayerPrefs afterwards. Unreadable entries are dropped one by one,
 * while a file that can't be used as a whole is set aside under another name and the defaults
 * apply.
 */
#include "engine/platform/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/file.h"
#include "engine/platform/file_writer.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Table = PlayerPrefs::Table;
using Value = PlayerPrefs::Value;

class PlayerPrefsTest : public test::EngineTest {
 protected:
  // Ending the old engine first lets it write unsaved values. The new one then has only the file
  // to read from, so a value that survives has been through the disk.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<Engine>();
  }
  std::string PrefsFile() const { return (dataDir_ / "prefs.json").string(); }
};

TEST_F(PlayerPrefsTest, MissingKeysAndValuesOfAnotherTypeReadAsTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("SisterSet", 5), 5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("mixer_volume_sfx", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("GameLanguage"), "");
  PlayerPrefs::SetInt("SisterSet", 1);
  PlayerPrefs::SetFloat("Horvik_Volume", -0.25f);
  PlayerPrefs::SetString("GameLanguage", "ger");
  EXPECT_EQ(PlayerPrefs::GetInt("SisterSet"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Horvik_Volume"), -0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("GameLanguage"), "ger");
  // The key exists but holds an int. The getter converts nothing and gives the default, 9, just as
  // for a missing key.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SisterSet", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLanguage", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Horvik_Volume", "d"), "d");
  PlayerPrefs::SetString("SisterSet", "x");  // a new type replaces the old
  EXPECT_EQ(PlayerPrefs::GetInt("SisterSet", 4), 4);
}

TEST_F(PlayerPrefsTest, KeysCanBeTestedAndDeleted) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveANewEngineWithOrWithoutSave) {
  PlayerPrefs::SetFloat("mixer_volume_music", 0.1f);
  PlayerPrefs::SetString("GameLanguage", "简体中文");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(File::Exists(PrefsFile()));
  PlayerPrefs::SetInt("Editor_HubItems", 3);  // unsaved: written when the engine shuts down
  Restart();
  // Compared with EXPECT_EQ and not EXPECT_FLOAT_EQ: the file's decimal text must give back
  // exactly the float that was stored, with no tolerance.
  EXPECT_EQ(PlayerPrefs::GetFloat("mixer_volume_music"), 0.1f) << "bit for bit";
  EXPECT_EQ(PlayerPrefs::GetString("GameLanguage"), "简体中文");
  EXPECT_EQ(PlayerPrefs::GetInt("Editor_HubItems"), 3);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
  PlayerPrefs::SetFloat("v", 0.5f);
  // A refused write leaves the earlier 0.5 in place instead of removing the key. JSON has no
  // number for NaN or infinity.
  PlayerPrefs::SetFloat("v", std::nanf(""));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("v"), 0.5f);
  EXPECT_TRUE(LogContains("can't store the non-finite value"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedAndWhatCanBeReadIsKept) {
  // Three entries are bad in different ways: 4294967296 is 2^32 and doesn't fit a 32-bit int,
  // "loud" is no float, and 'two' names two types at once. The good entries before and after them
  // must still load.
  ASSERT_TRUE(File::WriteAllText(PrefsFile(), R"({"format": 1, "prefs": {
      "SisterSet": {"int": 1}, "big": {"int": 4294967296}, "vol": {"float": "loud"},
      "two": {"int": 1, "float": 2}, "GameLanguage": {"string": "fra"}}})"));
  EXPECT_EQ(PlayerPrefs::GetInt("SisterSet"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("GameLanguage"), "fra");
  EXPECT_FALSE(PlayerPrefs::HasKey("big"));
  EXPECT_FALSE(PlayerPrefs::HasKey("vol"));
  EXPECT_TRUE(LogContains("prefs.json: entry 'big' skipped"));
  EXPECT_TRUE(LogContains("entry 'two' skipped"));
}

TEST_F(PlayerPrefsTest, AFileThatIsNotJsonStartsEmptyAndIsReplacedOnSave) {
  // The text breaks off inside the object, so not even key a can be recovered and the read gives
  // its default, 7.
  ASSERT_TRUE(File::WriteAllText(PrefsFile(), "{\"prefs\": {\"a\": "));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
  EXPECT_TRUE(LogContains("not JSON (at byte"));
  PlayerPrefs::SetInt("a", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, AFileThatIsNoPreferencesIsKeptAsideOnceBeforeTheDefaults) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // The first two fail as JSON, the third is valid JSON of the wrong shape, and the last is
  // 1048577 spaces, one byte more than 1 MiB, which is refused for its size.
  const Case cases[] = {
      {"empty", "", "not JSON"},
      {"not JSON", "{\"prefs\": {\"a\": ", "not JSON"},
      {"not an object", "[1, 2, 3]", "no \"prefs\" object"},
      {"too large", std::string((1u << 20) + 1, ' '), "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frees the first set-aside name for each case. The copy left by the case before would
    // otherwise still hold it.
    std::filesystem::remove(PrefsFile() + ".unreadable-1");
    ASSERT_TRUE(File::WriteAllText(PrefsFile(), c.text));
    // Nothing is unsaved here, so the shutdown leaves the text just written alone, and the new
    // engine meets it on its first read.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_TRUE(LogContains(c.reason));
    EXPECT_TRUE(LogContains("kept as"));
    EXPECT_EQ(File::ReadAllText(PrefsFile() + ".unreadable-1"), c.text) << "the bytes, kept";
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // This second start reads a good file, so it must set nothing aside: the first copy keeps its
    // bytes and no second one appears.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(File::ReadAllText(PrefsFile() + ".unreadable-1"), c.text) << "never overwritten";
    EXPECT_FALSE(File::Exists(PrefsFile() + ".unreadable-2"));
  }
}

TEST_F(PlayerPrefsTest, AChangeReachesTheDiskSoonAfterWithoutAQuit) {
  PlayerPrefs::SetFloat("Horvik_Volume", -0.5f);
  PlayerPrefs::SetString("GameLanguage", "swe");
  // The frame's end passes the changed table to the file writer without a call to Save. The flush
  // after it only waits for that write to finish.
  StepFrames(1);
  FileWriter::Flush();  // what a kill now would find
  Table onDisk;
  std::optional<std::string> text = File::ReadAllText(PrefsFile());
  ASSERT_TRUE(text.has_value());
  // Parsed into a table of its own, because the getters would answer from memory and prove nothing
  // about the disk.
  PlayerPrefs::Parse(*text, onDisk);
  EXPECT_EQ(onDisk.at("Horvik_Volume"), Value(-0.5f));
  EXPECT_EQ(onDisk.at("GameLanguage"), Value(std::string("swe")));
}

// Parse and Serialize work on the tables they are given, so this test needs no engine and no file.
TEST(PlayerPrefsParseTest, WhatIsWrittenReadsBackTheSame) {
  // The string holds a quote, a backslash and a newline, which JSON must escape, and 0.1f has no
  // exact binary form, so too few digits would change it.
  PlayerPrefs::Table table{{"i", -7}, {"f", 0.1f}, {"s", std::string("a\"b\\\n")}};
  PlayerPrefs::Table back;
  PlayerPrefs::ParseReport r = PlayerPrefs::Parse(PlayerPrefs::Serialize(table), back);
  EXPECT_TRUE(r.readable);
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(back, table);
}

}  // namespace
