/*
 * Lays out short texts and compares characters, lines, words, sub-meshes, vertices and colours
 * with values worked out by hand. Setters leave a text waiting for layout; ForceMeshUpdate does it
 * at once, otherwise the render phase of a frame does. The result lands in TextInfo and in the
 * meshes that the object's renderer draws, and callers may then edit the vertex arrays and push
 * them again. Counters of layouts and pushes show when work was done, and the last test checks
 * that repeated frames allocate nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/text/typeset_ui.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// World texts at font size 10 have an em of exactly 1 unit: glyphs 0.5 wide, 0.75 above
// and 0.25 below the baseline, lines 1.25 apart.
class TypesetTest : public test::EngineTest {
 protected:
  // Makes a text that is already laid out, so textInfo() can be read straight away and the layout
  // counter stands at 1.
  Typeset* World(const char* name, std::string_view text,
                 TextAlignment align = TextAlignment::Center) {
    auto* t = Make(name)->AddComponent<Typeset>();
    t->SetFontSize(10);
    t->SetAlignment(align);
    t->SetText(text);
    t->ForceMeshUpdate();
    return t;
  }
  // Lists each word as its first and last character index, both inclusive, going by wordCount
  // rather than by the size of wordInfo.
  static std::vector<std::pair<int, int>> Words(const TextInfo& info) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < info.wordCount; ++i) {
      out.emplace_back(info.wordInfo[i].firstCharacterIndex, info.wordInfo[i].lastCharacterIndex);
    }
    return out;
  }
};

TEST_F(TypesetTest, TwoCentredLinesSitAboutTheOriginWithExactCorners) {
  Typeset* t = World("Chapter", "ab\ncd");
  const TextInfo& info = t->textInfo();
  // The line break counts as a character: a, b, break, c, d.
  ASSERT_EQ(info.characterCount, 5);
  EXPECT_EQ(info.lineCount, 2);
  EXPECT_EQ(info.materialCount, 1);

  const struct {
    int ch;
    float left, bottom;
  } quads[] = {{0, -0.5f, 0.125f}, {1, 0.0f, 0.125f}, {3, -0.5f, -1.125f}, {4, 0.0f, -1.125f}};
  const std::vector<Vector3>& v = info.meshInfo[0].vertices;
  ASSERT_EQ(v.size(), 16u);
  for (const auto& q : quads) {
    const CharacterInfo& c = info.characterInfo[q.ch];
    ASSERT_TRUE(c.isVisible);
    const auto i = static_cast<std::size_t>(c.vertexIndex);
    // Bottom-left, top-left, top-right, bottom-right; exact in binary.
    EXPECT_TRUE(v[i].EqualsExact(Vector3(q.left, q.bottom, 0))) << q.ch;
    EXPECT_TRUE(v[i + 1].EqualsExact(Vector3(q.left, q.bottom + 1.0f, 0))) << q.ch;
    EXPECT_TRUE(v[i + 2].EqualsExact(Vector3(q.left + 0.5f, q.bottom + 1.0f, 0))) << q.ch;
    EXPECT_TRUE(v[i + 3].EqualsExact(Vector3(q.left + 0.5f, q.bottom, 0))) << q.ch;
  }
  const CharacterInfo& lineBreak = info.characterInfo[2];
  EXPECT_FALSE(lineBreak.isVisible);
  // An undrawn character reports vertex index 0, the same as the first glyph, so isVisible has to
  // be looked at before the index is used.
  EXPECT_EQ(lineBreak.vertexIndex, 0);
  EXPECT_EQ(info.characterInfo[3].lineNumber, 1);

  EXPECT_TRUE(t->bounds().center.EqualsExact(Vector3(0, 0, 0)));
  EXPECT_TRUE(t->bounds().size().EqualsExact(Vector3(1.0f, 2.25f, 0)));
  // Uploaded as laid out, and drawn through the object's renderer with the font's material.
  const auto mesh = info.meshInfo[0].mesh;
  EXPECT_EQ(mesh->vertices(), v);
  // Four glyphs with two triangles each make 4 * 6 = 24 indices.
  EXPECT_EQ(mesh->indexCount(), 24);
  EXPECT_EQ(t->GetComponent<MeshFilter>()->sharedMesh(), mesh);
  EXPECT_EQ(t->renderer()->sharedMaterial(), FontAsset::Default()->material());
}

TEST_F(TypesetTest, LeftAndRightLinesFromAlignTagsInTheRect) {
  auto* t = Make("Menu")->AddComponent<TypesetUI>();
  t->rectTransform()->SetSizeDelta(Vector2(100, 40));  // rect (-50, -20)..(50, 20)
  t->SetFontSize(10);                                  // em 10 canvas units
  t->SetAlignment(TextAlignment::TopLeft);
  // Both line breaks are two characters, \r and \n, and each counts. The align tags take the place
  // of the component's own top left setting for the horizontal direction.
  t->SetText("<align=\"right\">ab\r\n<align=left>c\r\nd<b>e</b>");
  t->ForceMeshUpdate();
  const TextInfo& info = t->textInfo();
  // a b \r \n c \r \n d e
  ASSERT_EQ(info.characterCount, 9);
  ASSERT_EQ(info.lineCount, 3);
  EXPECT_EQ(info.lineInfo[0].alignment, HorizontalAlignment::Right);
  // At an em of 10 each glyph is 5 wide. The right-aligned "ab" therefore ends at the edge, 50,
  // and starts at 40.
  EXPECT_FLOAT_EQ(info.characterInfo[1].topRight.x, 50.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[0].topLeft.x, 40.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[0].topLeft.y, 20.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[4].bottomLeft.x, -50.0f);
  // The first baseline lies 0.75 em, or 7.5, below the top edge at 20, and the next line another
  // 1.25 em, or 12.5, lower: at 0.
  EXPECT_FLOAT_EQ(info.characterInfo[4].baseLine, 20.0f - 7.5f - 12.5f);
  EXPECT_FALSE(info.characterInfo[2].isVisible) << "\\r draws nothing";
  EXPECT_FLOAT_EQ(info.characterInfo[2].xAdvance, info.characterInfo[2].origin);
  // The line after the left tag keeps it; </b> and <b> are gone.
  EXPECT_EQ(info.lineInfo[2].alignment, HorizontalAlignment::Left);
  EXPECT_EQ(info.characterInfo[8].character, U'e');
}

TEST_F(TypesetTest, WordsAreRunsOfLettersAndDigits) {
  Typeset* t = World("Rope", "ab cd,");
  const TextInfo& info = t->textInfo();
  EXPECT_EQ(Words(info), (std::vector<std::pair<int, int>>{{0, 1}, {3, 4}}));
  EXPECT_EQ(info.characterInfo[2].vertexIndex, 0) << "the blank draws nothing";
  EXPECT_TRUE(info.characterInfo[5].isVisible) << "punctuation draws, outside the word";
  EXPECT_EQ(info.characterInfo[5].wordNumber, -1);
  // Four drawn glyphs come before the comma and the blank takes no vertices, so its quad starts at
  // 4 * 4 = 16.
  EXPECT_EQ(info.characterInfo[5].vertexIndex, 16);

  // The leading blank moves the first word to index 1, and "ab3" is one word because letters and
  // digits may mix.
  t->SetText(" 12 ab3!");
  t->ForceMeshUpdate();
  EXPECT_EQ(Words(t->textInfo()), (std::vector<std::pair<int, int>>{{1, 2}, {4, 6}}));
  t->SetText(", .");
  t->ForceMeshUpdate();
  EXPECT_EQ(t->textInfo().wordCount, 0);
}

TEST_F(TypesetTest, AFallbackFontCharacterOpensASecondSubMesh) {
  // The literal is split before the d, which would otherwise be read as another digit of the hex
  // escape.
  Typeset* t = World("Sign",
                     "ab \xE4\xB8\xAD"
                     "d");  // "ab 中d"
  const TextInfo& info = t->textInfo();
  ASSERT_EQ(info.characterCount, 5);
  ASSERT_EQ(info.materialCount, 2);
  EXPECT_EQ(info.meshInfo[1].font->name(), "Chinese");
  const CharacterInfo& han = info.characterInfo[3];
  EXPECT_EQ(han.character, U'\u4E2D');
  EXPECT_EQ(han.materialReferenceIndex, 1);
  EXPECT_EQ(han.vertexIndex, 0) << "first glyph of its sub-mesh";
  EXPECT_TRUE(han.isVisible);
  EXPECT_FLOAT_EQ(han.topRight.x - han.topLeft.x, 1.0f) << "ideographs are one em wide";
  EXPECT_EQ(info.characterInfo[4].materialReferenceIndex, 0);
  // Vertex indices count within one sub-mesh: d follows a and b in the first, so it starts at 8,
  // although the ideograph stands between them in the text.
  EXPECT_EQ(info.characterInfo[4].vertexIndex, 8);
  EXPECT_EQ(info.meshInfo[0].vertexCount, 12);
  EXPECT_EQ(info.meshInfo[1].vertexCount, 4);
  // A word may run across sub-meshes: the ideograph and d form one word though their fonts differ.
  EXPECT_EQ(Words(info), (std::vector<std::pair<int, int>>{{0, 1}, {3, 4}}));

  const auto& materials = t->renderer()->sharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[1], FontAsset::Find("Chinese")->material());

  // A text set in the Chinese font draws the same characters in one sub-mesh.
  t->SetFont(FontAsset::Find("Chinese"));
  t->ForceMeshUpdate();
  EXPECT_EQ(t->textInfo().materialCount, 1);
}

TEST_F(TypesetTest, PushedVerticesAndColoursReachTheMeshes) {
  Typeset* t = World("Spill", "ab");
  // This is a reference, so the loops below edit the text's own arrays; the copy of the vertices
  // keeps the positions as laid out.
  MeshInfo& mesh0 = t->textInfo().meshInfo[0];
  const std::vector<Vector3> rest = mesh0.vertices;

  for (Vector3& v : mesh0.vertices) v += Vector3(0, 2, 0);
  // Moved positions are pushed in two steps: into the mesh, then through UpdateGeometry with the
  // index of the sub-mesh.
  mesh0.mesh->SetVertices(mesh0.vertices);
  t->UpdateGeometry(mesh0.mesh, 0);
  // Every corner turns transparent and corner 0 then gets its own red, so vertex 5, in the second
  // glyph, stands for the corners that only lost their alpha.
  for (Color32& c : mesh0.colors32) c.a = 0;
  mesh0.colors32[0] = Color32(255, 0, 0, 255);
  t->UpdateVertexData(VertexAttributes::Colors32);

  EXPECT_EQ(mesh0.mesh->vertices()[1], rest[1] + Vector3(0, 2, 0));
  EXPECT_EQ(mesh0.mesh->colors32()[0], Color32(255, 0, 0, 255));
  EXPECT_EQ(mesh0.mesh->colors32()[5], Color32(255, 255, 255, 0));
  EXPECT_EQ(t->pushCounts().geometry, 1);
  EXPECT_EQ(t->pushCounts().colors, 1);

  // Still there after frames: nothing re-laid the text out.
  StepFrames(2);
  EXPECT_EQ(mesh0.mesh->colors32()[5], Color32(255, 255, 255, 0));

  // A new colour rewrites the colours from it but leaves the moved geometry.
  t->SetColor(Color(1, 1, 1, 0.5f));
  StepFrames(1);
  // Half alpha is 127.5 of 255 and is rounded up to 128.
  EXPECT_EQ(mesh0.mesh->colors32()[5], Color32(255, 255, 255, 128));
  EXPECT_EQ(mesh0.vertices[1], rest[1] + Vector3(0, 2, 0));
  // The one layout is the one done by World(); neither the pushes nor the new colour caused
  // another.
  EXPECT_EQ(t->pushCounts().layouts, 1);

  // A new layout puts everything back.
  t->ForceMeshUpdate();
  EXPECT_EQ(t->textInfo().meshInfo[0].vertices, rest);

  // Index 3 is out of range for a text with one sub-mesh, so the call is refused with a log entry.
  t->UpdateGeometry(mesh0.mesh, 3);
  EXPECT_TRUE(LogContains("UpdateGeometry with a mesh for sub-mesh 3 of 1; ignored"));
}

TEST_F(TypesetTest, DirtyTextsAreLaidOutOnceInTheRenderPhase) {
  auto* t = Make("Counter")->AddComponent<Typeset>();
  t->SetText("1");
  EXPECT_EQ(t->textInfo().characterCount, 0) << "not laid out before the frame";
  StepFrames(1);
  EXPECT_EQ(t->textInfo().characterCount, 1);
  t->SetText("12");
  // Two new texts and a new size before the same frame cost a single layout, which takes the
  // counter from 1 to 2.
  t->SetText("123");
  t->SetFontSize(20);
  StepFrames(1);
  EXPECT_EQ(t->textInfo().characterCount, 3);
  EXPECT_EQ(t->pushCounts().layouts, 2);
  StepFrames(3);
  EXPECT_EQ(t->pushCounts().layouts, 2) << "a clean text is left alone";

  // Switched off, a text waits; "lay out now" works regardless.
  t->SetEnabled(false);
  // The change is kept while the text is off, but the frame leaves the old three characters in
  // textInfo().
  t->SetText("1234");
  StepFrames(1);
  EXPECT_EQ(t->textInfo().characterCount, 3);
  t->ForceMeshUpdate();
  EXPECT_EQ(t->textInfo().characterCount, 4);
}

TEST_F(TypesetTest, WrapsAtTheRectWidthAndAutoSizesToFit) {
  auto* t = Make("Hint")->AddComponent<TypesetUI>();
  t->rectTransform()->SetSizeDelta(Vector2(40, 0));  // eight glyphs at size 10
  t->SetFontSize(10);
  // Lines are given as first and last character, both inclusive. "aaaa bbbb" would need 9 * 5 = 45
  // units of the 40, so it breaks, and the blank stays at the end of the line it closes. A single
  // word that is too long is cut after eight glyphs, while one of exactly eight stays whole.
  const struct {
    const char* text;
    std::vector<std::pair<int, int>> lines;
  } cases[] = {
      {"aaaa bbbb cccc", {{0, 4}, {5, 9}, {10, 13}}},
      {"abcdefghij", {{0, 7}, {8, 9}}},
      {"abcdefgh", {{0, 7}}},
  };
  for (const auto& c : cases) {
    t->SetText(c.text);
    t->ForceMeshUpdate();
    std::vector<std::pair<int, int>> lines;
    // This walks all of lineInfo, so lines left over from a longer text before it would show up as
    // extra entries.
    for (const LineInfo& l : t->textInfo().lineInfo) {
      lines.emplace_back(l.firstCharacterIndex, l.lastCharacterIndex);
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
  EXPECT_FLOAT_EQ(t->textInfo().lineInfo[0].width, 40.0f);

  t->SetEnableWordWrapping(false);
  // Sixteen glyphs of half an em need 8 em, and 8 * 5 = 40 is the width of the rect.
  t->SetText("abcdefghijklmnop");  // 16 glyphs: fits up to size 5
  t->SetEnableAutoSizing(true);
  t->SetFontSizeMin(1);
  t->SetFontSizeMax(20);
  t->ForceMeshUpdate();
  // fontSize() now gives the fitted size. It may fall slightly short of 5 but not pass it, since a
  // larger size would overflow the width.
  EXPECT_LE(t->fontSize(), 5.0f);
  EXPECT_NEAR(t->fontSize(), 5.0f, 0.01f);
  EXPECT_EQ(t->textInfo().lineCount, 1);
  t->SetFontSizeMax(3);
  t->ForceMeshUpdate();
  EXPECT_FLOAT_EQ(t->fontSize(), 3.0f) << "fits at its maximum";
}

TEST_F(TypesetTest, GradientCornersTintTheColour) {
  Typeset* t = World("Title", "a");
  t->SetColor(Color(1, 1, 1, 0.5f));
  // The colours are given as top left, top right, bottom left, bottom right, while the vertices
  // run from bottom left clockwise, so blue, the third colour, ends up at vertex 0. Alpha comes
  // from the text colour: 0.5 becomes 128.
  t->SetColorGradient(VertexGradient(Color::red, Color::green, Color::blue, Color::white));
  t->SetEnableVertexGradient(true);
  t->ForceMeshUpdate();
  const std::vector<Color32>& c = t->textInfo().meshInfo[0].colors32;
  EXPECT_EQ(c[0], Color32(0, 0, 255, 128));      // bottom-left
  EXPECT_EQ(c[1], Color32(255, 0, 0, 128));      // top-left
  EXPECT_EQ(c[2], Color32(0, 255, 0, 128));      // top-right
  EXPECT_EQ(c[3], Color32(255, 255, 255, 128));  // bottom-right
}

TEST_F(TypesetTest, ACopyLaysOutIntoMeshesOfItsOwn) {
  Typeset* t = World("Label", "ab");
  t->renderer()->SetSortingOrder(100);
  GameObject* copy = Instantiate(t->gameObject());
  auto* copyText = copy->GetComponent<Typeset>();
  EXPECT_EQ(copyText->text(), "ab");
  EXPECT_EQ(copy->GetComponents<MeshRenderer>().size(), 1u) << "no second renderer";
  // The copy gets its layout in this frame, without a forced update of its own.
  StepFrames(1);
  ASSERT_EQ(copyText->textInfo().characterCount, 2);
  // With a shared mesh, laying out or editing one text would change the other on screen.
  EXPECT_NE(copyText->textInfo().meshInfo[0].mesh, t->textInfo().meshInfo[0].mesh);
  EXPECT_EQ(copyText->renderer()->sortingOrder(), 100);
}

TEST_F(TypesetTest, BadInputIsCutOrShownWithALog) {
  Typeset* t = World("Bad", "");
  const std::string many(450, 'x');
  // 150 one-letter words with blanks are only 300 characters, below the character limit, so this
  // input runs into the word limit alone. The first 100 words with their blanks are the 200
  // characters expected below.
  std::string words;
  for (int i = 0; i < 150; ++i) words += "w ";
  const struct {
    std::string text;
    int characters;
    const char* log;  // nullptr: nothing logged
  } cases[] = {
      {many, 400, "450 characters; only the first 400 are shown"},
      {words, 200, "more than 100 words"},
      {"a\xFF"
       "b",
       3, "invalid UTF-8 at byte 1"},
      {"a<b c", 5, "'<' at byte 1 starts no complete tag"},
      {"<color=#ff0000>red", 3, nullptr},
      {"1 < 2", 5, nullptr},
      {"<foo>x", 6, "'<' at byte 0 starts no complete tag"},
      {"\xE0\xB8\x81", 1, "in no font (first U+0E01)"},
  };
  for (const auto& c : cases) {
    Debug::ClearEntries();
    t->SetText(c.text);
    t->ForceMeshUpdate();
    // The second layout of the same text must not log again, which the count of 1 below depends
    // on.
    t->ForceMeshUpdate();
    EXPECT_EQ(t->textInfo().characterCount, c.characters) << c.text.substr(0, 12);
    if (c.log) {
      EXPECT_EQ(LogCount(c.log), 1u) << "logged once per text: " << c.log;
    } else {
      EXPECT_TRUE(LogLines(LogType::Warning).empty()) << c.text;
    }
  }
  // After the loop the text still holds the last row, the character that no font has.
  EXPECT_EQ(t->textInfo().characterInfo[0].character, U'\u0E01');
  EXPECT_TRUE(t->textInfo().characterInfo[0].isVisible) << "drawn in the primary font";

  t->SetText("a\xFF");
  t->ForceMeshUpdate();
  EXPECT_EQ(t->textInfo().characterInfo[1].character, U'\uFFFD');

  EXPECT_EQ(FontAsset::Find("Klingon"), nullptr);
  EXPECT_TRUE(LogContains("Font asset 'Klingon' not found"));
  t->SetFont(FontAsset::Find("Korean"));
  // A null font is refused and the one set before stays, so the text is not left without a font.
  t->SetFont(nullptr);
  EXPECT_EQ(t->font()->name(), "Korean");
  EXPECT_TRUE(LogContains("Text on 'Bad': no font given; kept 'Korean'"));
}

// 400 characters in words of five letters.
std::string LongText(char letter) {
  std::string s;
  while (s.size() < 400) s += std::string(5, letter) + ' ';
  // Words of five letters and a blank bring the loop to 402 characters, cut here to 400. That
  // makes 67 words, so neither the character limit nor the word limit is passed.
  s.resize(400);
  return s;
}

TEST_F(TypesetTest, LayingOutAndPushingEveryFrameAllocatesNothingOnceWarm) {
  auto* text = Make("Credits")->AddComponent<Typeset>();
  const std::string a = LongText('a'), b = LongText('b');
  auto frame = [&](int i) {
    // Two texts take turns, also across the step from the warm-up to the counted loop, so the text
    // differs in every frame and has to be laid out anew.
    text->SetText(i % 2 ? a : b);
    engine_->Step(kFrame);
    // The vertices are moved after the step because a layout puts them back to their computed
    // positions.
    for (MeshInfo& mi : text->textInfo().meshInfo) {
      for (Vector3& v : mi.vertices) v.y += 0.01f;
    }
    text->UpdateVertexData();
  };
  // The first frames run both texts twice, so buffers that grow on first use have done so before
  // counting starts.
  for (int i = 0; i < 4; ++i) frame(i);

  test::AllocationScope scope;
  for (int i = 0; i < 20; ++i) frame(i);
  // The count is read before the other checks, which still run inside the scope.
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(text->textInfo().characterCount, 400);
  // Four warm-up frames and twenty counted ones, with one layout each.
  EXPECT_EQ(text->pushCounts().layouts, 24);
}

}  // namespace
