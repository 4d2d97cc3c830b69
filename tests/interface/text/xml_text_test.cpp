/*
 * Checks how an XmlText fills the text component on its object: it settles on an ID, looks up the
 * line for the stored language, and sets the text and, on the rich kinds, the font. The fixture
 * loads a small table, and the tests prepare an object while it is inactive, because enabling it
 * applies the line. The language preference, the sister setting and the loaded table are shared
 * state, so a test that depends on one sets it before the apply it checks.
 */
#include "interface/text/xml_text.h"

#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_mesh.h"
#include "engine/text/typeset.h"
#include "engine/text/typeset_ui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/sister_set.h"
#include "tests/interface/text/text_test_support.h"
#include "tests/support/counting_allocator.h"

namespace {

using engine::FontAsset;
using engine::GameObject;
using engine::PlayerPrefs;
using game::XmlRead;
using game::XmlText;

// EnOnly has no kor entry, so a Korean lookup falls back to its en text. In the results, #c
// becomes a centre-align tag and #n, together with the blanks around it, becomes a carriage return
// and line feed.
constexpr std::string_view kTexts = R"(<allTexts>
  <text ID="Both"><en>#cHello</en><kor>안녕</kor><ger>Hallo</ger></text>
  <text ID="EnOnly"><en>Only English</en></text>
  <text ID="Brenna_Line"><en>for Brenna</en></text>
  <text ID="Isolde_Line"><en>for Isolde</en></text>
  <text ID="Long"><en>#cA line past any short string #n and a second</en></text>
</allTexts>)";

class XmlTextTest : public test::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    XmlRead::LoadFromText(kTexts, "fixture_texts");
    // The range is printable ASCII, so Hangul lies outside this font. Tests recognise it by name
    // or by pointer.
    own = std::make_shared<FontAsset>("Handwriting", FontAsset::Metrics{},
                                      std::vector<FontAsset::Range>{{0x20, 0x7E}});
  }
  // An inactive object with the text kind and an XmlText for the ID; enabling it applies.
  template <typename T>
  XmlText* Build(T*& component, std::string id) {
    GameObject* go = Make("Label");
    // Stays inactive until the test enables it, so that font, ID and sister fields are in place
    // before the first apply.
    go->SetActive(false);
    component = go->AddComponent<T>();
    // Only kinds derived from TypesetBase get the test font. Text and TextMesh keep the one they
    // came with, so their test reads it before enabling.
    if constexpr (std::is_base_of_v<engine::TypesetBase, T>) component->SetFont(own);
    XmlText* x = go->AddComponent<XmlText>();
    x->ID = std::move(id);
    return x;
  }
  // Changes only the stored preference; a shown text follows at its next apply.
  static void Language(const char* key) { PlayerPrefs::SetString("GameLanguage", key); }
  std::shared_ptr<FontAsset> own;
};

TEST_F(XmlTextTest, RichTextsTakeTheSpecialFontOnlyWhereTheLanguageHasTheLine) {
  game::LanguageSet::SetLanguage(game::Language::Korean);
  const struct {
    const char* id;
    const char* text;
    // Both rows run in Korean with its font loaded. The second has no Korean text, so the English
    // fallback must also keep the component's own font.
    const char* font;
  } cases[] = {{"Both", "안녕", "Korean"}, {"EnOnly", "Only English", "Handwriting"}};
  for (const auto& c : cases) {
    engine::Typeset* world = nullptr;
    XmlText* a = Build(world, c.id);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->textType(), XmlText::type::Typeset);
    EXPECT_EQ(world->text(), c.text);
    EXPECT_EQ(world->font()->name(), c.font);
    EXPECT_EQ(a->currentFont(), world->font());
    // The component's own font is remembered even while the special one is shown; going back to
    // English depends on it.
    EXPECT_EQ(a->defaultFont(), own);

    engine::TypesetUI* canvas = nullptr;
    XmlText* b = Build(canvas, c.id);
    b->gameObject()->AddComponent<engine::RectTransform>();
    b->gameObject()->SetActive(true);
    EXPECT_EQ(b->textType(), XmlText::type::TypesetUI);
    EXPECT_EQ(canvas->text(), c.text);
    EXPECT_EQ(canvas->font()->name(), c.font);
  }
}

TEST_F(XmlTextTest, PlainTextsGetTheLineAsWrittenAndKeepTheirFont) {
  Language("ger");
  engine::Text* ui = nullptr;
  XmlText* a = Build(ui, "Both");
  const auto uiFont = ui->font();
  a->gameObject()->SetActive(true);
  EXPECT_EQ(a->textType(), XmlText::type::Text);
  EXPECT_EQ(ui->text(), "Hallo");
  EXPECT_EQ(ui->font(), uiFont);

  Language("en");
  engine::TextMesh* mesh = nullptr;
  XmlText* b = Build(mesh, "Both");
  const auto meshFont = mesh->font;
  b->gameObject()->SetActive(true);
  EXPECT_EQ(b->textType(), XmlText::type::TextMesh);
  // The align tag produced from #c reaches a plain text as literal characters, since no step
  // strips it for this kind.
  EXPECT_EQ(mesh->text, "<align=\"center\">Hello") << "shown as written";
  EXPECT_EQ(mesh->font, meshFont);
  EXPECT_EQ(b->CurrentString, mesh->text);
}

TEST_F(XmlTextTest, TheRichTextWinsOverACanvasTextOnTheSameObject) {
  engine::Text* ui = nullptr;
  XmlText* x = Build(ui, "EnOnly");
  // A marker value: if the search picked the canvas text, enabling would overwrite it.
  ui->SetText("before");
  auto* rich = x->gameObject()->AddComponent<engine::TypesetUI>();
  x->gameObject()->SetActive(true);
  EXPECT_EQ(x->textType(), XmlText::type::TypesetUI);
  EXPECT_EQ(rich->text(), "Only English");
  EXPECT_EQ(ui->text(), "before");
}

TEST_F(XmlTextTest, AppliesEachTimeItIsEnabledAndKeepsItsLineUntilThen) {
  Language("ger");
  engine::Typeset* t = nullptr;
  XmlText* x = Build(t, "Both");
  x->gameObject()->SetActive(true);
  EXPECT_EQ(t->text(), "Hallo");
  // Switching language does not push to texts already shown; the German line stays until the
  // object is enabled again.
  game::LanguageSet::SetLanguage(game::Language::Korean);
  EXPECT_EQ(t->text(), "Hallo");
  x->gameObject()->SetActive(false);
  x->gameObject()->SetActive(true);
  EXPECT_EQ(t->text(), "안녕");
  EXPECT_EQ(t->font()->name(), "Korean");
  game::LanguageSet::SetLanguage(game::Language::English);
  // A direct call does the same work as enabling, and must undo the Korean font as well as change
  // the line.
  x->SetText();
  EXPECT_EQ(t->font(), own) << "back to its own font";
}

TEST_F(XmlTextTest, SisterIdsFollowTheDevice) {
  for (bool brenna : {true, false}) {
    game::SisterSet::SetBrenna(brenna);
    engine::Typeset* t = nullptr;
    // The plain ID is left empty, so the line can only come from the sister pair.
    XmlText* x = Build(t, "");
    x->sisters = true;
    x->brennaID = "Brenna_Line";
    x->isoldeID = "Isolde_Line";
    x->gameObject()->SetActive(true);
    EXPECT_EQ(t->text(), brenna ? "for Brenna" : "for Isolde");
    EXPECT_EQ(x->GetID(), brenna ? "Brenna_Line" : "Isolde_Line");
  }
}

TEST_F(XmlTextTest, AnEmptyIdChangesNothing) {
  game::SisterSet::SetBrenna(false);
  engine::Typeset* t = nullptr;
  XmlText* x = Build(t, "Both");
  t->SetText("kept");
  // With sisters set, the ID "Both" is ignored. The device is Isolde's and isoldeID is empty, so
  // the chosen ID is empty and the call ends before the component search.
  x->sisters = true;
  x->brennaID = "Brenna_Line";  // the other sister's
  x->gameObject()->SetActive(true);
  EXPECT_EQ(t->text(), "kept");
  EXPECT_FALSE(x->FoundTextComponent()) << "not even searched";
  // The same rule by the other path: without sisters the plain ID counts, and it is now empty.
  x->sisters = false;
  x->ID.clear();
  x->SetText();
  EXPECT_EQ(t->text(), "kept");
}

TEST_F(XmlTextTest, WithoutATextComponentItSearchesAgainNextTime) {
  GameObject* go = Make("Bare");
  go->SetActive(false);
  XmlText* x = go->AddComponent<XmlText>();
  x->ID = "EnOnly";
  go->SetActive(true);
  EXPECT_FALSE(x->FoundTextComponent());
  // The line is looked up and stored even though there is no component to show it.
  EXPECT_EQ(x->CurrentString, "Only English");
  // Added after a failed search, so it is found only if that failure was not remembered as final.
  auto* t = go->AddComponent<engine::Typeset>();
  x->SetText();
  EXPECT_TRUE(x->FoundTextComponent());
  EXPECT_EQ(t->text(), "Only English");
}

// No null font ever reaches a text: a missing special font keeps the component's own.
TEST_F(XmlTextTest, AMissingSpecialFontKeepsTheComponentsFont) {
  game::LanguageSet::SetLanguage(game::Language::English);
  Language("kor");  // stored without loading the font
  engine::Typeset* t = nullptr;
  XmlText* x = Build(t, "Both");
  x->gameObject()->SetActive(true);
  EXPECT_EQ(t->text(), "안녕");
  EXPECT_EQ(t->font(), own);
  EXPECT_EQ(x->currentFont(), own);
  EXPECT_FALSE(LogContains("font"));
}

TEST_F(XmlTextTest, AnUnknownIdShowsTheNoTextLine) {
  engine::Typeset* t = nullptr;
  XmlText* x = Build(t, "Nowhere");
  x->gameObject()->SetActive(true);
  // The lookup answers an unknown ID with this default line, which is shown like a normal one but
  // in the component's own font.
  EXPECT_EQ(t->text(), "No text defined for that ID");
  EXPECT_EQ(t->font(), own);
}

// Every enable sets the text again (a room's labels as the player comes back): once it
// has been set, the line, its markup and the ID cost the heap nothing.
TEST_F(XmlTextTest, SettingTheSameLineAgainAllocatesNothing) {
  engine::Typeset* t = nullptr;
  XmlText* x = Build(t, "Long");
  x->gameObject()->SetActive(true);
  // One more call before counting, so that buffers which grow on first use have settled.
  x->SetText();
  {
    // The "Long" line exceeds the small-string buffer, so even one temporary string copy per call
    // would show up in the count.
    test::AllocationScope scope;
    for (int i = 0; i < 5; ++i) x->SetText();
    EXPECT_EQ(scope.count(), 0u);
  }
  EXPECT_EQ(t->text(), "<align=\"center\">A line past any short string\r\nand a second");
}

}  // namespace
