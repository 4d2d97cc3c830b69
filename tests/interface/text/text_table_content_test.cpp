/*
 * Checks the shipped text table against the IDs that the game asks for: they need a line of their
 * own in each language, and no line may keep its markup once parsed. The required IDs are gathered
 * in one list, partly as whole names and partly built from a prefix and a suffix. A new ID that is
 * built from parts belongs in that list, or a gap in its translations goes unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"
#include "tests/interface/text/text_test_support.h"

namespace {

using game::LanguageSet;
using game::XmlRead;

// The IDs the story flow, the menus and the puzzles ask for by name, or build from a
// prefix and a number or name.
std::vector<std::string> RequiredIds() {
  std::vector<std::string> ids = {"Before_Intro",
                                  "Before_Intro2",
                                  "Before_World_B",
                                  "Before_World_I",
                                  "Before_World_2_B",
                                  "Before_World_2_I",
                                  "Before_World_3_B",
                                  "Before_World_3_I",
                                  "End_Text1",
                                  "End_Text_Brenna1",
                                  "End_Text_Isolde1",
                                  "Level3_Tower_End_B",
                                  "Level3_Tower_End_I",
                                  "Settings_HowToPlay_Text_C_Mobile",
                                  "Settings_HowToPlay_Text_C_PC",
                                  "Settings_HowToPlay_Text_D_Mobile",
                                  "Settings_HowToPlay_Text_D_PC"};
  // Two levels, four stations and two parts give 16 IDs, from
  // Level1_Clockshop_Radio_Station1_Part1 to Level3_Clockshop_Radio_Station4_Part2.
  for (const char* level : {"Level1", "Level3"}) {
    for (int station = 1; station <= 4; ++station) {
      for (int part = 1; part <= 2; ++part) {
        ids.push_back(std::string(level) + "_Clockshop_Radio_Station" + std::to_string(station) +
                      "_Part" + std::to_string(part));
      }
    }
  }
  for (const char* symbol :
       {"Wolf", "Bird", "Snake", "Doll", "Track", "Gear", "HourGlas", "KeyHole", "Moth"}) {
    ids.push_back(std::string("Generator_Hint_") + symbol);
  }
  for (int digit = 0; digit <= 9; ++digit) {
    ids.push_back("Level3_Clockshop_Phone_" + std::to_string(digit));
  }
  for (const char* sign : {"Star", "Hash", "Plus", "Wiggly"}) {
    ids.push_back(std::string("Level3_Clockshop_Phone_") + sign);
  }
  return ids;
}

class TextTableContentTest : public test::TextTest {};

TEST_F(TextTableContentTest, EveryRequiredIdHasItsOwnLineInEveryLanguage) {
  for (const auto& row : LanguageSet::lkn) {
    const std::string key(row.key);
    LanguageSet::SetXML_Key(key);
    for (const std::string& id : RequiredIds()) {
      EXPECT_NE(XmlRead::GetText(id), XmlRead::kNoText) << id << " in " << key;
      // GetText falls back to English, so on its own it would hide a missing translation; this
      // query looks at the current language alone.
      EXPECT_TRUE(XmlRead::DoesLineExistForCurrentLanguage(id)) << id << " has no " << key;
    }
  }
}

TEST_F(TextTableContentTest, LinesLeaveNoMarkupBehindOnceExpanded) {
  // Called for its side effect: the table is loaded by the first lookup, and lines() is null
  // before that.
  XmlRead::GetText("Before_Intro");
  ASSERT_NE(XmlRead::lines(), nullptr);
  for (const auto& [id, line] : *XmlRead::lines()) {
    for (const auto& [key, text] : line.languageStrings) {
      const std::string shown = XmlRead::Parse(text);
      // Parse expands #n only between blanks, so a line such as "one#ntwo" would show its markup
      // to the player and fails here.
      EXPECT_EQ(shown.find("#n"), std::string::npos) << id << "/" << key;
      EXPECT_EQ(shown.find("#c"), std::string::npos) << id << "/" << key;
    }
  }
}

}  // namespace
