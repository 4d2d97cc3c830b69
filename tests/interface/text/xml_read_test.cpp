/*
 * Checks the text table on its way from XML to shown text: how entries are read, which language
 * answers, how markup expands and what a bad resource leaves behind. Load hands XML in directly,
 * while UseResource registers it for the first GetText to load; from then on the table is kept. It
 * holds all languages at once and the current one is looked up at each query, so switching needs
 * no reload. Failed lookups answer kNoText, and problems with the content go to the log.
 */
#include "interface/text/xml_read.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/font_asset.h"
#include "framework/save/time_counter.h"
#include "interface/text/language_set.h"
#include "tests/interface/text/text_test_support.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using game::XmlRead;

// A copy of the message and not a reference to XmlRead::kNoText, so changing that constant makes
// these tests fail.
constexpr std::string_view kNoText = "No text defined for that ID";

// The lookup cases: an entry per way a line can be present, missing or empty.
constexpr std::string_view kFixture = R"(<?xml version="1.0" encoding="utf-8"?>
<allTexts>
  <text ID="Both"><en>Hello</en><ger>Hallo #n #n Welt</ger></text>
  <text ID="EnOnly"><en>Only English</en></text>
  <text ID="EmptyGer"><en>English line</en><ger></ger></text>
  <text ID="EmptyEn"><en></en><fra>Salut</fra></text>
  <text ID="NoEn"><fra>Bonjour</fra></text>
  <text key="FirstAttribute" ID="NotThis"><en>by the first attribute</en></text>
  <text ID="Nested"><en>a <b>bold</b> &amp; plain</en></text>
  <other ID="NotAnEntry"><en>not read</en></other>
</allTexts>
)";

class XmlReadTest : public test::TextTest {
 protected:
  // The second argument is the name under which problems with this content appear in the log.
  void Load(std::string_view xml = kFixture) { XmlRead::LoadFromText(xml, "fixture_texts"); }
  // Has to run before the first lookup of a test, since a loaded table is not replaced by a newer
  // resource.
  void UseResource(std::string text) {
    engine::Resources::Register<engine::TextAsset>(
        "horvik_texts", std::make_shared<engine::TextAsset>("horvik_texts", std::move(text)));
  }
  // Writes the preference alone, so unlike SetLanguage it loads no special font.
  static void Language(const char* key) { PlayerPrefs::SetString("GameLanguage", key); }
};

TEST_F(XmlReadTest, LookupTakesTheCurrentLanguageElseEnglish) {
  Load();
  // A missing or empty line gives way to English, so "EmptyGer" answers "English line". An empty
  // English line still counts as the answer, so "EmptyEn" in German is an empty string and not
  // kNoText, which is left for entries with neither line. A fallback is never reported as
  // existing.
  const struct {
    const char* language;
    // IDs match by case, so "both" is not "Both". The ID is the value of the entry's first
    // attribute whatever that is called, which is why "FirstAttribute" is found and "NotThis" is
    // not.
    const char* id;
    std::string_view text;
    bool exists;  // DoesLineExistForCurrentLanguage
  } cases[] = {
      {"ger", "Both", "Hallo\r\n\r\nWelt", true},
      {"en", "Both", "Hello", true},
      {"kor", "Both", "Hello", false},
      {"ger", "EnOnly", "Only English", false},
      {"ger", "EmptyGer", "English line", false},
      {"ger", "EmptyEn", "", false},
      {"fra", "EmptyEn", "Salut", true},
      {"ger", "NoEn", kNoText, false},
      {"fra", "NoEn", "Bonjour", true},
      {"en", "Missing", kNoText, false},
      {"en", "both", kNoText, false},
      {"en", "", kNoText, false},
      {"en", "FirstAttribute", "by the first attribute", true},
      {"en", "NotThis", kNoText, false},
      {"en", "Nested", "a bold & plain", true},
      {"en", "NotAnEntry", kNoText, false},
  };
  for (const auto& c : cases) {
    Language(c.language);
    EXPECT_EQ(XmlRead::GetText(c.id), c.text) << c.language << " " << c.id;
    EXPECT_EQ(XmlRead::DoesLineExistForCurrentLanguage(c.id), c.exists)
        << c.language << " " << c.id;
  }
  // Misses and fallbacks are ordinary answers and leave no trace in the log.
  EXPECT_TRUE(LogLines(LogType::Warning).empty());
  EXPECT_TRUE(LogLines(LogType::Error).empty());
}

TEST_F(XmlReadTest, LineKeepsTheFirstOfARepeatedLanguage) {
  XmlRead::Line line;
  EXPECT_TRUE(line.Add("en", "one"));
  EXPECT_FALSE(line.Add("en", "two"));
  // An empty line is accepted and stored, yet it does not count as a translation, so the query
  // below goes on to the first English text.
  EXPECT_TRUE(line.Add("ger", ""));
  Language("ger");
  EXPECT_EQ(line.GetString(), "one");
  EXPECT_FALSE(line.HasTranslationForCurrentLanguage());
}

TEST_F(XmlReadTest, MarkupIsExpandedInOrder) {
  // 125 seconds are two whole minutes and a rest that is dropped; the 59 seconds further down give
  // 0.
  game::TimeCounter::SecondsPlayed = 125;
  // #r, #l and #c expand anywhere, even inside a word. #n needs a blank on both sides and swallows
  // them. Two in a row share the blank between them and still expand together, but in "a #n #n #n
  // b" the pair has used up the blank that the third one needs, so that one stays as text.
  const struct {
    std::string_view line;
    std::string_view shown;
  } cases[] = {
      {"#rRight", "<align=\"right\">Right"},
      {"#lLeft #cmid", "<align=\"left\">Left <align=\"center\">mid"},
      {"wi#cde", "wi<align=\"center\">de"},
      {"one #n #n two", "one\r\n\r\ntwo"},
      {"one #n two #n three", "one\r\ntwo\r\nthree"},
      {"one#ntwo", "one#ntwo"},
      {"one #n#n two", "one #n#n two"},
      {"a #n #n #n b", "a\r\n\r\n#n b"},
      {"#R #L #C #N", "#R #L #C #N"},
      {"\xF0\x9F\x95\x91 minutes", "2 minutes"},
      {"\xF0\x9F\x95\x91/\xF0\x9F\x95\x91", "2/2"},
      {"#", "#"},
      {"ends with #", "ends with #"},
      {"<align=\"right\" unclosed #", "<align=\"right\" unclosed #"},
      {"\xF0\x9F\x95", "\xF0\x9F\x95"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlRead::Parse(c.line), c.shown) << c.line;

  game::TimeCounter::SecondsPlayed = 59;
  EXPECT_EQ(XmlRead::Parse("\xF0\x9F\x95\x91"), "0");
}

TEST_F(XmlReadTest, TheFirstLookupLoadsTheResourceOnceForTheRun) {
  UseResource(R"(<allTexts><text ID="A"><en>#cfirst</en></text></allTexts>)");
  EXPECT_FALSE(XmlRead::DoesLineExistForCurrentLanguage("A")) << "not loaded yet";
  EXPECT_EQ(XmlRead::lines(), nullptr);
  EXPECT_EQ(XmlRead::GetText(""), kNoText);
  EXPECT_EQ(XmlRead::lines(), nullptr) << "an empty ID loads nothing";

  EXPECT_EQ(XmlRead::GetText("A"), "<align=\"center\">first");
  const XmlRead::Table* table = XmlRead::lines();
  ASSERT_NE(table, nullptr);
  // Registered under the same name after the load, and it must change nothing. The unchanged
  // pointer shows that the table was not even rebuilt.
  UseResource(R"(<allTexts><text ID="A"><en>second</en></text></allTexts>)");
  EXPECT_EQ(XmlRead::GetText("A"), "<align=\"center\">first");
  EXPECT_EQ(XmlRead::lines(), table);
}

TEST_F(XmlReadTest, TheFirstLookupLoadsTheFontOfAFirstStartInChinese) {
  // No language is stored yet, so one lookup has to settle the language from the system, store its
  // key and load the font that goes with it.
  engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseTraditional);
  UseResource(R"(<allTexts><text ID="A"><en>a</en><chi>甲</chi></text></allTexts>)");
  EXPECT_EQ(XmlRead::GetText("A"), "甲");
  EXPECT_EQ(PlayerPrefs::GetString("GameLanguage"), "chi");
  ASSERT_NE(game::LanguageSet::SpecialFont(), nullptr);
  EXPECT_EQ(game::LanguageSet::SpecialFont()->name(), "Chinese");
}

TEST_F(XmlReadTest, ALanguageChangeNeedsNoReload) {
  Load();
  Language("ger");
  EXPECT_EQ(XmlRead::GetText("Both"), "Hallo\r\n\r\nWelt");
  game::LanguageSet::SetLanguage(game::Language::English);
  EXPECT_EQ(XmlRead::GetText("Both"), "Hello");
}

TEST_F(XmlReadTest, DuplicatesKeepTheFirstAndTheRestOfTheTable) {
  Load(R"(<allTexts>
    <text ID="Dup"><en>first</en></text>
    <text ID="Dup"><en>second</en></text>
    <text ID="Twice"><en>one</en><ger>eins</ger><en>two</en><ger>zwei</ger></text>
    <text ID="After"><en>still read</en></text>
  </allTexts>)");
  Language("ger");
  EXPECT_EQ(XmlRead::GetText("Dup"), "first");
  EXPECT_EQ(XmlRead::GetText("Twice"), "eins");
  EXPECT_EQ(XmlRead::GetText("After"), "still read");
  // "Twice" repeats two languages but is logged once, so with "Dup" there are two warnings in all.
  EXPECT_EQ(LogCount("'Dup'"), 1u);
  EXPECT_EQ(LogCount("'Twice'"), 1u);
  EXPECT_EQ(LogLines(LogType::Warning).size(), 2u);
}

TEST_F(XmlReadTest, AMalformedResourceIsLoggedOnceAndLeavesAnEmptyTable) {
  UseResource("<allTexts>\n  <text ID=\"A\"><en>read</en></text>\n  <text ID=\"B\"><en>cut");
  EXPECT_EQ(XmlRead::GetText("A"), kNoText) << "no half table";
  EXPECT_EQ(XmlRead::GetText("B"), kNoText);
  const std::vector<std::string> errors = LogLines(LogType::Error);
  // Two lookups give one error, since the empty table counts as loaded.
  ASSERT_EQ(errors.size(), 1u) << "not retried";
  EXPECT_NE(errors[0].find("horvik_texts"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("line 3"), std::string::npos) << errors[0];
}

TEST_F(XmlReadTest, AMissingResourceAnswersNoTextForTheRun) {
  // Sends the asset search to the test's own data directory, which has no text table. It is undone
  // before the test ends, because the environment is shared with later tests in the process.
  setenv("CLOCKWORLD_ASSETS_DIR", dataDir_.c_str(), 1);
  EXPECT_EQ(XmlRead::GetText("Before_Intro"), kNoText);
  EXPECT_EQ(XmlRead::GetText("Before_Intro"), kNoText);
  unsetenv("CLOCKWORLD_ASSETS_DIR");
  EXPECT_EQ(LogCount("horvik_texts: text table missing"), 1u);
}

// Content and player files: whatever the resource holds, loading ends and every lookup
// answers, with the problem in the log.
TEST_F(XmlReadTest, BadContentLoadsSafely) {
  std::string entries;
  // Of these 100 entries without an ID 20 are listed one by one, which leaves the 80 that the
  // summary must name.
  for (int i = 0; i < 100; ++i) entries += "<text ID=\"\"><en>x</en></text>";
  std::string deep = "<allTexts><text ID=\"Deep\"><en>";
  // The tags are never closed, so this content is malformed as well as very deep.
  for (int i = 0; i < 20000; ++i) deep += "<b>";
  const struct {
    std::string xml;
    const char* log;     // a part of the first warning or error
    const char* readId;  // an ID that still reads "ok", or null
  } cases[] = {
      {"", "fixture_texts", nullptr},
      {std::string("\x00\x01\xFF\xFE\x89PNG\r\n", 10), "fixture_texts", nullptr},
      {"<allTexts><text ID=\"A\"><en>ok</en></text>", "fixture_texts", nullptr},
      {"<wrongRoot><text ID=\"A\"><en>ok</en></text></wrongRoot>", "no allTexts/text entries",
       nullptr},
      {"<allTexts><text ID=\"A\"><en>ok</en><xx>?</xx><EN>?</EN></text></allTexts>",
       "'A' has a line in 'xx', which is not a language", "A"},
      {"<allTexts><text><en>no id</en></text><text ID=\"A\"><en>ok</en></text></allTexts>",
       "text entry 1 has no ID", "A"},
      {"<allTexts>" + entries + "<text ID=\"A\"><en>ok</en></text></allTexts>",
       "80 more problems not listed", "A"},
      {"<allTexts><text ID=\"A\"><en>ok</en></text>" + std::string("<text ID=\"Cut\"><e"),
       "fixture_texts", nullptr},
      {deep, "fixture_texts", nullptr},
      {"<allTexts><text ID=\"A\"><en>ok</en></text><text ID=\"B\"><en>\xFF\xFE</en></text>"
       "</allTexts>",
       nullptr, "A"},
  };
  for (const auto& c : cases) {
    engine::Debug::ClearEntries();
    Load(c.xml);
    // Refused content still leaves a table, though an empty one, so lookups have something to
    // search.
    ASSERT_NE(XmlRead::lines(), nullptr);
    if (c.readId) {
      EXPECT_EQ(XmlRead::GetText(c.readId), "ok") << c.xml.substr(0, 80);
    } else {
      // Some of these cases hold a good "A" ahead of the damage; it must not be served from a
      // half-read table.
      EXPECT_EQ(XmlRead::GetText("A"), kNoText) << c.xml.substr(0, 80);
    }
    EXPECT_EQ(XmlRead::GetText("Missing"), kNoText);
    if (c.log) {
      EXPECT_TRUE(LogContains(c.log)) << c.xml.substr(0, 80);
    }
  }
}

TEST_F(XmlReadTest, AFloodOfProblemsIsLoggedInBrief) {
  std::string xml = "<allTexts>";
  for (int i = 0; i < 500; ++i) xml += "<text ID=\"\"><en>x</en></text>";
  Load(xml + "</allTexts>");
  // Twenty single problems and one summary for the other 480 make 21 lines.
  EXPECT_EQ(LogLines(LogType::Warning).size(), 21u);
  EXPECT_TRUE(LogContains("fixture_texts: 480 more problems not listed"));
}

TEST_F(XmlReadTest, AHugeResourceIsRefused) {
  std::string xml = "<allTexts><text ID=\"A\"><en>";
  // 33 MiB in a single line. The XML is well formed, so size is the one reason left to refuse it.
  xml.append(33u << 20, 'x');
  xml += "</en></text></allTexts>";
  Load(xml);
  EXPECT_EQ(XmlRead::GetText("A"), kNoText);
  EXPECT_TRUE(LogContains("is too big for the text table"));
}

// The table the build ships: it parses cleanly and every entry speaks all ten languages.
TEST_F(XmlReadTest, TheShippedTableParsesAndEveryEntryHasTenLanguages) {
  XmlRead::LoadXML();
  ASSERT_NE(XmlRead::lines(), nullptr);
  EXPECT_FALSE(XmlRead::lines()->empty());
  EXPECT_TRUE(LogLines(LogType::Warning).empty());
  EXPECT_TRUE(LogLines(LogType::Error).empty());
  for (const auto& [id, line] : *XmlRead::lines()) {
    for (const auto& row : game::LanguageSet::lkn) {
      // The strings are searched directly, because GetText would answer a missing language with
      // English.
      EXPECT_TRUE(line.languageStrings.contains(std::string(row.key)))
          << id << " lacks " << row.key;
    }
  }
}

}  // namespace
