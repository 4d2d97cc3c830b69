/*
 * Tests the choice of language on the title screen, from the pack that lists the languages to the
 * stored key. A test installs a pack and loads the title, which builds one button per language,
 * then usually taps the speech bubble to open the grid and taps or hovers a button. A press stores
 * the choice and refreshes the texts at once, while the screen closes a little later. The language
 * set, the button list and the player prefs are static state, so tests that try several packs
 * reset the set between them.
 */
#include "interface/language_screen.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "interface/text/language_pack.h"
#include "interface/text/language_set.h"
#include "tests/interface/menu_fixture.h"

namespace game::testing {
namespace {

class LanguageScreenTest : public MenuTest {
 protected:
  // The title with the gear out, so the bubble takes taps.
  void Open(const char* pack) {
    // The pack must be in place before the title loads, as the buttons are built from it during
    // the load.
    UsePack(pack);
    Settings::MainGear = true;
    LoadTitle();
    StepSeconds(0.5f);
  }
  Camera* MainCam() const { return Camera::main(); }
  // Returns a pointer into the static list, or null for a language the pack does not offer. Fetch
  // it again after a title load, which rebuilds the list.
  LanguageScreen::Button* ButtonOf(Language language) {
    for (LanguageScreen::Button& b : LanguageScreen::buttons)
      if (b.language == language) return &b;
    return nullptr;
  }
  Vector2 PointOf(Language language) {
    LanguageScreen::Button* b = ButtonOf(language);
    return MenuTest::PointOf(b ? b->collider.get()->gameObject() : nullptr, MainCam());
  }
  void TapBubble() { Tap(MenuTest::PointOf(settings->speechBubble.get())); }
  std::string BubbleText() const {
    return settings->speechBubble.get()->GetComponentInChildren<Typeset>()->text();
  }
  std::string Stored() const { return PlayerPrefs::GetString("GameLanguage"); }
  bool GroupShown() const { return languages->group.get()->activeSelf(); }
};

TEST_F(LanguageScreenTest, TheGridIsBuiltFromThePackInRowsFromTheLeft) {
  struct Case {
    const char* pack;
    std::vector<Vector3> at;  // before the group's own offset (7, -0.8)
  };
  // Cells are 3 x 1.
  const Case cases[] = {
      {R"({"languages": ["English", "Danish", "Svenska", "German", "French", "Spanish",
                         "Korean"], "rowLength": 3})",
       {{-3, 1.5f, 0},
        {0, 1.5f, 0},
        {3, 1.5f, 0},
        {-3, 0.5f, 0},
        {0, 0.5f, 0},
        {3, 0.5f, 0},
        {-3, -0.5f, 0}}},
      {R"({"languages": ["German"], "rowLength": 1})", {{0, 0.5f, 0}}},
      {R"({"languages": ["German", "English"], "rowLength": 5})", {{-6, 0.5f, 0}, {-3, 0.5f, 0}}},
  };
  // Columns are centred on the full row length and not on the buttons in it: with rowLength 5 the
  // first column is at -2 * 3 = -6, even for two languages. The top row is at half the number of
  // rows: 3 / 2 = 1.5 for seven languages in threes, 0.5 for a single row.
  for (const Case& c : cases) {
    // The set keeps its pack in static state, so it is reset before the next one goes in.
    LanguageSet::ResetForTests();
    UsePack(c.pack);
    LoadTitle();
    ASSERT_EQ(LanguageScreen::buttons.size(), c.at.size()) << c.pack;
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      const LanguageScreen::Button& b = LanguageScreen::buttons[i];
      EXPECT_EQ(b.language, LanguageSet::pack().languages[i]);
      const Vector3 p = b.collider.get()->transform()->position();
      EXPECT_NEAR(p.x, c.at[i].x + 7, 1e-4) << c.pack << " #" << i;
      EXPECT_NEAR(p.y, c.at[i].y - 0.8f, 1e-4) << c.pack << " #" << i;
      Typeset* text = b.collider.get()->GetComponent<Typeset>();
      EXPECT_EQ(text->text(), LanguageSet::Name.at(b.language));
      // Glows start black, the current language's too; that one lights up once the screen is open.
      EXPECT_EQ(b.glow.get()->color, Color(0, 0, 0, 1));
    }
    EXPECT_FALSE(languages->languageButtonDummy.get()->activeSelf());
    EXPECT_FALSE(GroupShown());
    EXPECT_FALSE(languages->showL);
  }
  // The three scripts of their own get their fonts and a smaller largest size.
  LanguageSet::ResetForTests();
  UsePack(R"({"languages": ["English", "Korean"], "rowLength": 2})");
  LoadTitle();
  Typeset* korean = ButtonOf(Language::Korean)->collider.get()->GetComponent<Typeset>();
  Typeset* english = ButtonOf(Language::English)->collider.get()->GetComponent<Typeset>();
  EXPECT_EQ(korean->font(), languages->koreanFont);
  EXPECT_EQ(english->font(), languages->defaultFont);
  EXPECT_FLOAT_EQ(korean->fontSizeMax(), 6);
  EXPECT_FLOAT_EQ(english->fontSizeMax(), 10);
}

TEST_F(LanguageScreenTest, AChoiceIsStoredRefreshesTheTextsOnScreenAndClosesTheScreen) {
  Open(R"({"languages": ["English", "German", "Japanese"], "rowLength": 2})");
  EXPECT_EQ(BubbleText(), "English");
  XmlText* heading = FindObjectOfType<XmlText>();
  ASSERT_EQ(heading->gameObject()->name(), "Heading");
  EXPECT_EQ(heading->CurrentString, "Settings");

  TapBubble();
  StepSeconds(1.0f);
  ASSERT_TRUE(languages->showL);
  ASSERT_TRUE(GroupShown());
  // A second is enough for the current language's glow to reach its full 0.45.
  EXPECT_FLOAT_EQ(ButtonOf(Language::English)->glow.get()->color.r, 0.45f);

  // Drops the calls made while opening, so the count below is the choice's own click.
  Aurix::ClearCalls();
  Tap(PointOf(Language::German));
  // Key, bubble and heading change with the tap itself, while the grid is still up.
  EXPECT_EQ(Stored(), "ger");
  EXPECT_EQ(BubbleText(), "Deutsch");
  EXPECT_EQ(heading->CurrentString, "Einstellungen");
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "intr_press_iso"), 1u);
  StepSeconds(0.2f);
  EXPECT_TRUE(GroupShown()) << "closes 0.3 s after the choice";
  StepSeconds(1.0f);
  EXPECT_FALSE(languages->showL);
  EXPECT_FALSE(GroupShown());
  EXPECT_FALSE(CutScene::IsPlaying);

  // Japanese: its own font in the bubble and the special font for the texts.
  TapBubble();
  StepSeconds(1.0f);
  Tap(PointOf(Language::Japanese));
  EXPECT_EQ(Stored(), "jp");
  EXPECT_EQ(settings->speechBubble.get()->GetComponentInChildren<Typeset>()->font(),
            languages->japaneseFont);
  ASSERT_NE(LanguageSet::SpecialFont(), nullptr);
  EXPECT_EQ(LanguageSet::SpecialFont()->name(), "Japanese");
  EXPECT_EQ(heading->CurrentString, "設定");
}

TEST_F(LanguageScreenTest, ChoosingTheCurrentLanguageStillClicksAndCloses) {
  Open(R"({"languages": ["English"], "rowLength": 5})");
  TapBubble();
  StepSeconds(1.0f);
  Aurix::ClearCalls();
  // A choice that changes nothing takes the same road as another: click, animation, close.
  Tap(PointOf(Language::English));
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "intr_press_iso"), 1u);
  EXPECT_TRUE(ButtonOf(Language::English)->animating);
  StepSeconds(1.0f);
  EXPECT_FALSE(ButtonOf(Language::English)->animating);
  EXPECT_FALSE(languages->showL);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(Stored(), "en");
}

// The choice is made on the press: releasing over another button changes nothing more,
// and the screen closes and gives input back as after any choice.
TEST_F(LanguageScreenTest, APressOnOneButtonReleasedOnAnotherChoosesTheFirst) {
  Open(R"({"languages": ["English", "German", "French"], "rowLength": 3})");
  TapBubble();
  StepSeconds(1.0f);
  const Vector2 path[] = {PointOf(Language::German), PointOf(Language::French)};
  InputDriver::Drag(path, 3);
  StepFrames(5);
  EXPECT_EQ(Stored(), "ger");
  StepSeconds(1.0f);
  EXPECT_FALSE(languages->showL);
  EXPECT_FALSE(Controll::IsBlocked());
  // Taps while the screen is closing find it closed.
  Tap(PointOf(Language::French));
  EXPECT_EQ(Stored(), "ger");
}

TEST_F(LanguageScreenTest, HoverGrowsTheButtonAndTheCurrentGlowLightsFastTheOthersFadeSlowly) {
  Open(R"({"languages": ["English", "German"], "rowLength": 2})");
  TapBubble();
  StepSeconds(1.0f);
  LanguageScreen::Button* german = ButtonOf(Language::German);
  LanguageScreen::Button* english = ButtonOf(Language::English);
  // Both glows start at the end opposite to where they are heading, so one frame shows the rate of
  // each: English rises from 0 to 0.45 * 20 / 32, about 0.281, and German falls to 0.45 * 30 / 32,
  // about 0.422.
  german->glow.get()->color = Color(0.45f, 0.45f, 0.45f, 1);
  english->glow.get()->color = Color(0, 0, 0, 1);
  InputDriver::Move(PointOf(Language::German));
  StepFrames(1);
  EXPECT_FLOAT_EQ(german->collider.get()->transform()->localScale().x, 1.15f);
  EXPECT_FLOAT_EQ(english->collider.get()->transform()->localScale().x, 1.0f);
  // One frame of 1/32 s: rate 20 covers most of the way, rate 2 a sixteenth.
  EXPECT_NEAR(english->glow.get()->color.r, 0.45f * 20 / 32, 1e-4);
  EXPECT_NEAR(german->glow.get()->color.r, 0.45f * (1 - 2.0f / 32), 1e-4);
}

// A stored choice of the wrong type or that is no language of the game reads its default:
// the system language's key, or the build's first language.
TEST_F(LanguageScreenTest, AStoredLanguageOfTheWrongTypeOrOutOfRangeReadsItsDefault) {
  struct Case {
    const char* what;
    std::function<void()> store;
    const char* key;
  };
  // A French system and a pack that lists German first tell the two defaults apart. A value that
  // is no string falls back to the system language; a string that is no key, or whose language is
  // not in the pack, falls back to the pack's first.
  const Case cases[] = {
      {"an int", [] { PlayerPrefs::SetInt("GameLanguage", 3); }, "fra"},
      {"a float", [] { PlayerPrefs::SetFloat("GameLanguage", 1.5f); }, "fra"},
      {"no key", [] { PlayerPrefs::SetString("GameLanguage", "xx"); }, "ger"},
      {"not offered", [] { PlayerPrefs::SetString("GameLanguage", "kor"); }, "ger"},
  };
  Application::SetSystemLanguage(SystemLanguage::French);
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    LanguageSet::ResetForTests();
    // The value must be in the prefs before the title loads, and after the reset, so that it is
    // read afresh for this case.
    c.store();
    Open(R"({"languages": ["German", "French"], "rowLength": 2})");
    // The fallback is written back over the bad value, under the same pref.
    EXPECT_EQ(Stored(), c.key) << c.what;
    EXPECT_EQ(BubbleText(), LanguageSet::Name.at(*LanguageSet::FromKey(c.key))) << c.what;
  }
}

}  // namespace
}  // namespace game::testing
