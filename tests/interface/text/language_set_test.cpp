/*
 * Checks the language service from its stored key outwards: the table of ten languages, the choice
 * on a first start, the fallback for a key that is unknown or not offered, the special fonts and
 * the parsing of the language pack. The key in PlayerPrefs is what queries go by, so many tests
 * switch the language by writing it directly. A test that replaces the pack does so before its
 * first query.
 */
#include "interface/text/language_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/font_asset.h"
#include "interface/text/language_pack.h"
#include "tests/interface/text/text_test_support.h"

namespace {

using engine::Application;
using engine::FontAsset;
using engine::PlayerPrefs;
using engine::SystemLanguage;
using game::Language;
using game::LanguagePack;
using game::LanguageSet;

using LanguageSetTest = test::TextTest;

// Reads past the service, so a test sees what was really stored and not what the service would
// answer.
std::string Stored() { return PlayerPrefs::GetString("GameLanguage"); }

TEST_F(LanguageSetTest, TableHoldsTheTenKeysInOrderAndItsIndexesAgree) {
  const char* keys[] = {"en", "dk", "swe", "ger", "fra", "chi", "jp", "kor", "sp", "bra"};
  for (int i = 0; i < game::kLanguageCount; ++i) {
    const LanguageSet::LKN& row = LanguageSet::lkn[static_cast<std::size_t>(i)];
    // The enum value doubles as the row index, so enum and table have to be reordered together.
    EXPECT_EQ(static_cast<int>(row.language), i);
    EXPECT_EQ(row.key, keys[i]);
    EXPECT_EQ(LanguageSet::lang_key.at(row.language), row.key);
    // Going back from key to language catches two rows that share a key, since one key can lead to
    // just one of them.
    EXPECT_EQ(LanguageSet::key_lang.find(row.key)->second, row.language);
    EXPECT_EQ(LanguageSet::Name.at(row.language), row.name);
  }
  // The loop compares the table with its own indexes, so two names outside ASCII are spelled out
  // here to catch damaged text.
  EXPECT_EQ(LanguageSet::Name.at(Language::Chinese), "简体中文");
  EXPECT_EQ(LanguageSet::Name.at(Language::BrazilianPortuguese), "Português (Brasil)");
}

TEST_F(LanguageSetTest, FirstStartTakesTheKeyOfTheSystemLanguageAndStoresIt) {
  // A system language need not lead to a key of its own: Swedish starts in English although the
  // table has "swe", Catalan takes Spanish, and the three Chinese variants share "chi".
  const struct {
    SystemLanguage system;
    const char* key;
  } cases[] = {
      {SystemLanguage::Swedish, "en"},
      {SystemLanguage::English, "en"},
      {SystemLanguage::Unknown, "en"},
      {SystemLanguage::Catalan, "sp"},
      {SystemLanguage::Spanish, "sp"},
      {SystemLanguage::Chinese, "chi"},
      {SystemLanguage::ChineseSimplified, "chi"},
      {SystemLanguage::ChineseTraditional, "chi"},
      {SystemLanguage::Danish, "dk"},
      {SystemLanguage::French, "fra"},
      {SystemLanguage::German, "ger"},
      {SystemLanguage::Japanese, "jp"},
      {SystemLanguage::Korean, "kor"},
      {SystemLanguage::Portuguese, "bra"},
  };
  for (const auto& c : cases) {
    // Stored key and service state both go, or the round before would count as an earlier start
    // and the system language would not be asked.
    PlayerPrefs::DeleteAll();
    LanguageSet::ResetForTests();
    Application::SetSystemLanguage(c.system);
    EXPECT_EQ(LanguageSet::XML_Key(), c.key) << engine::ToString(c.system);
    EXPECT_EQ(Stored(), c.key);
  }
}

TEST_F(LanguageSetTest, TheStoredPreferenceIsReadAtEveryQuery) {
  PlayerPrefs::SetString("GameLanguage", "ger");
  EXPECT_EQ(LanguageSet::GetLanguage(), Language::German);
  // Written without telling the service, so an answer cached from the query before would still be
  // German.
  PlayerPrefs::SetString("GameLanguage", "jp");
  EXPECT_EQ(LanguageSet::GetLanguage(), Language::Japanese);
  EXPECT_EQ(LanguageSet::XML_Key(), "jp");
  LanguageSet::SetXML_Key("bra");
  EXPECT_EQ(Stored(), "bra");
  EXPECT_EQ(LanguageSet::GetLanguage(), Language::BrazilianPortuguese);
}

TEST_F(LanguageSetTest, ALanguageTheBuildDoesNotOfferGivesWayToItsFirst) {
  // German leads this pack although English leads the table, so the test tells the pack's first
  // language from the table's.
  UsePack(R"({"languages": ["German", "English"], "rowLength": 2})");
  PlayerPrefs::SetString("GameLanguage", "fra");
  EXPECT_EQ(LanguageSet::XML_Key(), "ger");
  // The replacement is written back, so the refused key is gone from the preferences too.
  EXPECT_EQ(Stored(), "ger");
  ASSERT_EQ(LanguageSet::pack().languages.size(), 2u);
  EXPECT_EQ(LanguageSet::pack().rowLength, 2);
}

TEST_F(LanguageSetTest, AnOfferedStoredLanguageStays) {
  UsePack(R"({"languages": ["German", "English"], "rowLength": 2})");
  PlayerPrefs::SetString("GameLanguage", "en");
  EXPECT_EQ(LanguageSet::XML_Key(), "en");
}

// Whatever a damaged preferences file holds, every query answers one of the ten keys.
TEST_F(LanguageSetTest, AStoredKeyThatIsNoLanguageCountsAsNotOffered) {
  // "EN", " en" and "en\n" are near misses: keys match exactly, with no trimming or folding of
  // case. The explicit length of 4 keeps the zero byte inside the string, where a plain literal
  // would end.
  const std::string bad[] = {
      "xx", "EN", " en", "en\n", std::string("\xFF\xFE\x00k", 4), std::string(100000, 'z')};
  for (const std::string& key : bad) {
    PlayerPrefs::SetString("GameLanguage", key);
    LanguageSet::ResetForTests();
    // French comes first here, so the fallback cannot be mistaken for a default to English.
    UsePack(R"({"languages": ["French", "English"]})");
    EXPECT_EQ(LanguageSet::XML_Key(), "fra");
    EXPECT_EQ(Stored(), "fra");
    EXPECT_EQ(LanguageSet::GetLanguage(), Language::French);
  }
  EXPECT_TRUE(LogContains("is not a language of the game"));

  // Written behind the service's back after its set-up.
  PlayerPrefs::SetString("GameLanguage", "klingon");
  // The query itself does the repair: it answers with the pack's first language and stores that
  // key.
  EXPECT_EQ(LanguageSet::GetLanguage(), Language::French);
  EXPECT_EQ(Stored(), "fra");
  EXPECT_EQ(LanguageSet::GetSpecialFont(FontAsset::Default()), FontAsset::Default());
}

TEST_F(LanguageSetTest, SpecialFontFollowsTheChosenLanguage) {
  EXPECT_EQ(LanguageSet::SpecialFont(), nullptr);
  const auto own = FontAsset::Default();
  const struct {
    Language language;
    const char* font;  // null: none
  } steps[] = {{Language::Chinese, "Chinese"}, {Language::Japanese, "Japanese"},
               {Language::Korean, "Korean"},   {Language::English, nullptr},
               {Language::Korean, "Korean"},   {Language::German, nullptr}};
  // The order covers font to font, font to none and none to font, so a font kept from the language
  // before would be noticed.
  for (const auto& s : steps) {
    LanguageSet::SetLanguage(s.language);
    if (s.font) {
      ASSERT_NE(LanguageSet::SpecialFont(), nullptr) << s.font;
      EXPECT_EQ(LanguageSet::SpecialFont()->name(), s.font);
      EXPECT_EQ(LanguageSet::GetSpecialFont(own, true), LanguageSet::SpecialFont());
    } else {
      EXPECT_EQ(LanguageSet::SpecialFont(), nullptr);
      EXPECT_EQ(LanguageSet::GetSpecialFont(own), own);
    }
  }
  // Six language changes with two frees each make 12.
  EXPECT_GE(engine::Resources::unloadUnusedAssetsCount(), 12) << "freed around every load";
}

TEST_F(LanguageSetTest, AMissingSpecialFontLeavesTheTextItsOwnFont) {
  LanguageSet::SetLanguage(Language::English);
  // Korean without its font loaded: the choice was stored without the font load.
  PlayerPrefs::SetString("GameLanguage", "kor");
  // GetSpecialFont relies on the font that SetLanguage loaded; a new key in the preferences alone
  // loads none.
  ASSERT_EQ(LanguageSet::SpecialFont(), nullptr);
  const auto own = FontAsset::Default();
  EXPECT_EQ(LanguageSet::GetSpecialFont(own), own);
}

TEST_F(LanguageSetTest, LanguagePackContentAndItsFallbacks) {
  const std::vector<Language> all = LanguagePack::All().languages;
  const std::vector<Language> gerEn = {Language::German, Language::English};
  // The two fields fall back separately: a bad language list becomes all ten while a rowLength of
  // 2 stands, and a bad rowLength becomes 5 while the list stands. Inside a list, unknown,
  // non-text and repeated entries are dropped one by one and the rest keep their order.
  const struct {
    const char* json;
    std::vector<Language> languages;
    int rowLength;
    bool warns;
  } cases[] = {
      {R"({"languages": ["German", "English"], "rowLength": 2})", gerEn, 2, false},
      {R"({"languages": ["German", "Klingon", 7, null, "English"], "rowLength": 2})", gerEn, 2,
       true},
      {R"({"languages": ["German", "German", "English"], "rowLength": 2})", gerEn, 2, true},
      {R"({"languages": [], "rowLength": 2})", all, 2, true},
      {R"({"languages": "German", "rowLength": 2})", all, 2, true},
      {R"({"languages": ["German", "English"]})", gerEn, 5, true},
      {R"({"languages": ["German", "English"], "rowLength": 0})", gerEn, 5, true},
      {R"({"languages": ["German", "English"], "rowLength": -3})", gerEn, 5, true},
      {R"({"languages": ["German", "English"], "rowLength": "3"})", gerEn, 5, true},
      {R"({"languages": ["German", "English"], "rowLength": 99999999999})", gerEn, 5, true},
      {R"({"languages": ["German", "English"], "rowLength": 2.5})", gerEn, 5, true},
      {R"(["German"])", all, 5, true},
      {R"({"languages": ["Ger)", all, 5, true},
      {"", all, 5, true},
      {"\x01\xFF\xFE binary", all, 5, true},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a warning from the JSON before cannot count for this one.
    engine::Debug::ClearEntries();
    LanguagePack pack = LanguagePack::Parse(c.json, "BuildLanguages");
    EXPECT_EQ(pack.languages, c.languages) << c.json;
    EXPECT_EQ(pack.rowLength, c.rowLength) << c.json;
    EXPECT_EQ(LogContains("BuildLanguages"), c.warns) << c.json;
  }
  // Nesting this deep would exhaust the stack of a parser that calls itself for each level; here
  // it must end in the fallback.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(LanguagePack::Parse(deep, "BuildLanguages").languages, all);
}

TEST_F(LanguageSetTest, RowCountRoundsUp) {
  LanguagePack pack = LanguagePack::All();
  // Seven languages in rows of 3 fill two rows and leave one over, so 3 rows. In rows of 7 they
  // fit exactly, and rounding up must not add a second.
  pack.languages.resize(7);
  pack.rowLength = 3;
  EXPECT_EQ(pack.RowCount(), 3);
  pack.rowLength = 7;
  EXPECT_EQ(pack.RowCount(), 1);
  pack.languages.resize(1);
  pack.rowLength = 1;
  EXPECT_EQ(pack.RowCount(), 1);
}

TEST_F(LanguageSetTest, TheBuildOffersAllTenInTableOrderInATidyGrid) {
  std::shared_ptr<LanguagePack> pack = LanguagePack::Load();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->languages, LanguagePack::All().languages);
  // Ten languages with no remainder and two rows mean a row length of 5.
  EXPECT_EQ(pack->languages.size() % static_cast<std::size_t>(pack->rowLength), 0u);
  EXPECT_EQ(pack->RowCount(), 2);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
}

TEST_F(LanguageSetTest, AMissingPackOffersAllTen) {
  std::shared_ptr<LanguagePack> pack = LanguagePack::Load("NoSuchLanguagePack");
  EXPECT_EQ(pack->languages, LanguagePack::All().languages);
  EXPECT_TRUE(LogContains("NoSuchLanguagePack: language pack missing"));
}

}  // namespace
