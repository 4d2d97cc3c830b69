/*
 * Checks how MeshText records a laid-out Typeset and lets single characters be moved. Setup stores
 * rest quads, bounds, centres and word ranges; PoseChar and SetCharCenter write live quads from
 * the rest pose, and the CurrentChar methods read the live ones back. Some tests call Setup again
 * on the same MeshText, so it must replace what the text before left behind.
 */
#include "interface/text_anim/mesh_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/text/typeset.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Typeset;
using engine::Vector3;

// World texts at font size 10 have an em of 1 unit: glyphs 0.5 wide and 1 high, 0.75
// above and 0.25 below the baseline; centred, a one-line text's middle is at y 0.
class MeshTextTest : public test::EngineTest {
 protected:
  Typeset* Text(std::string_view s) {
    auto* t = Make("Title")->AddComponent<Typeset>();
    t->SetFontSize(10);
    t->SetAlignment(engine::TextAlignment::Center);
    t->SetText(s);
    return t;
  }
  static std::vector<std::pair<int, int>> Ranges(const MeshText& m) {
    std::vector<std::pair<int, int>> out;
    for (int j = 0; j < m.wordCount; ++j)
      out.emplace_back(m.wordRanges[j].min, m.wordRanges[j].max);
    return out;
  }
  // Copies the four corners, so a snapshot keeps its values when a later pose rewrites the quad.
  static std::vector<Vector3> Live(const MeshText& m, int i) {
    const Vector3* q = m.LiveQuad(i);
    return {q[0], q[1], q[2], q[3]};
  }
  static std::vector<Vector3> Rest(const MeshText& m, int i) {
    const Vector3* q = m.RestQuad(i);
    return {q[0], q[1], q[2], q[3]};
  }
  MeshText m;
};

// Range ends are inclusive. In "ab  cd, ef!" the first word takes both blanks and ends at 3, the
// second takes the comma and blank at 6 and 7, the last runs to the "!" at 10. A text without
// letters has no words.
TEST_F(MeshTextTest, WordRangesTakeTheGapsAfterThemAndTheTail) {
  const struct {
    const char* text;
    std::vector<std::pair<int, int>> ranges;
  } cases[] = {
      {"ab cd", {{0, 2}, {3, 4}}},
      {"ab cd.", {{0, 2}, {3, 5}}},
      {"ab  cd, ef!", {{0, 3}, {4, 7}, {8, 10}}},
      {" ab", {{1, 2}}},
      {", .", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Typeset* t = Text(c.text);
    m.Setup(t);
    EXPECT_EQ(m.charCount, static_cast<int>(std::string_view(c.text).size()));
    EXPECT_EQ(Ranges(m), c.ranges);
    for (int j = 0; j < m.wordCount; ++j) {
      EXPECT_EQ(m.wordRanges[j].Length(), c.ranges[j].second - c.ranges[j].first + 1);
    }
  }
}

// A character without a word still gets index 0, the same as one in the first word; only the log
// line tells them apart.
TEST_F(MeshTextTest, ACharacterBeforeTheFirstWordBelongsToNone) {
  m.Setup(Text(" ab"));
  EXPECT_EQ(m.GetWord(0), 0);
  EXPECT_EQ(LogCount("noWord0"), 1u);
  EXPECT_EQ(m.GetWord(2), 0);
  m.GetWord(0);
  EXPECT_EQ(LogCount("noWord"), 1u) << "asked every frame, said once per set-up";
}

TEST_F(MeshTextTest, CentresAndValidityOfALaidOutText) {
  // "ab cd" centred: the line is 2.5 wide, from x -1.25.
  m.Setup(Text("ab cd"));
  ASSERT_EQ(m.charCount, 5);
  const bool valid[] = {true, true, false, true, true};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.validChar[i], valid[i]);
    // Centres step by one glyph width: -1, -0.5, 0, 0.5, 1. The blank has a centre and bounds too,
    // although it is not valid.
    EXPECT_TRUE(m.CharCenter(i).EqualsExact(Vector3(-1.0f + 0.5f * i, 0, 0)));
    EXPECT_TRUE(m.charBounds[i].size().EqualsExact(Vector3(0.5f, 1.0f, 0)));
  }
  // The blank takes no vertices, so c starts right after the two quads of a and b.
  EXPECT_EQ(m.charVertIndex[3], 8);
  // a and b span -1.25 to -0.25, so the centre is -0.75; with the blank counted it would be -0.5.
  EXPECT_TRUE(m.WordCenter(0).EqualsExact(Vector3(-0.75f, 0, 0))) << "the blank adds no room";
  EXPECT_TRUE(m.wordBounds[0].size().EqualsExact(Vector3(1.0f, 1.0f, 0)));
  EXPECT_TRUE(m.WordCenter(1).EqualsExact(Vector3(0.75f, 0, 0)));
  EXPECT_EQ(m.GetWord(2), 0);
  EXPECT_EQ(m.GetWord(3), 1);
}

TEST_F(MeshTextTest, CurrentCentreAndUpComeFromTheFirstThreeVertices) {
  m.Setup(Text("ab"));
  EXPECT_TRUE(m.CurrentCharUp(1).EqualsExact(Vector3(0, 1, 0))) << "upright: the quad's height";
  EXPECT_TRUE(m.CurrentCharCenter(1).EqualsExact(m.CharCenter(1)));

  // Pull the second and fourth vertices away: neither the centre (first and third) nor
  // the up edge's base moves with the fourth.
  Vector3* q = m.LiveQuad(1);
  // Vertex 1 moves to (-0.25, 1, 3); minus vertex 0 at (0, -0.5, 0) and without z, up becomes
  // (-0.25, 1.5, 0).
  q[1] += Vector3(-0.25f, 0.5f, 3);
  q[3] += Vector3(1, -2, 0);
  EXPECT_TRUE(m.CurrentCharCenter(1).EqualsExact(Vector3(0.25f, 0, 0)));
  EXPECT_TRUE(m.CurrentCharUp(1).EqualsExact(Vector3(-0.25f, 1.5f, 0))) << "z dropped";
}

// Poses do not add up: each starts from the rest quad, which is why the second PoseChar can undo
// the first exactly.
TEST_F(MeshTextTest, PoseAndMoveCharactersFromTheRestQuad) {
  Typeset* t = Text("ab");
  m.Setup(t);
  const std::vector<Vector3> rest = Rest(m, 0);
  const int pushes = t->pushCounts().geometry;

  m.PoseChar(0, Vector3(2, 1, 0), Quaternion::Euler(0, 0, 90), 2);
  // Quad (-0.5..0, -0.5..0.5) about its centre (-0.25, 0): turned a quarter left, doubled.
  const std::vector<Vector3> turned = Live(m, 0);
  // First corner: (-0.25, -0.5) from the centre turns to (0.5, -0.25), doubles to (1, -0.5), and
  // the target (2, 1) makes it (3, 0.5).
  const Vector3 expected[] = {{3, 0.5f, 0}, {1, 0.5f, 0}, {1, 1.5f, 0}, {3, 1.5f, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(turned[k].x, expected[k].x, 1e-5f) << k;
    EXPECT_NEAR(turned[k].y, expected[k].y, 1e-5f) << k;
  }
  EXPECT_EQ(t->pushCounts().geometry, pushes + 1) << "one sub-mesh pushed";
  EXPECT_EQ(t->textInfo().meshInfo[0].mesh->vertices()[0], turned[0]);

  m.PoseChar(0, m.CharCenter(0), Quaternion::identity, 1);
  EXPECT_EQ(Live(m, 0), rest) << "its own centre, no turn, scale 1: the rest quad exactly";

  m.SetCharCenter(1, Vector3(0, 3, 0));
  const Vector3* q = m.LiveQuad(1);
  EXPECT_TRUE(q[0].EqualsExact(Vector3(-0.25f, 2.5f, 0)));
  EXPECT_TRUE(q[2].EqualsExact(Vector3(0.25f, 3.5f, 0)));
  EXPECT_TRUE(m.CharCenter(1).EqualsExact(Vector3(0.25f, 0, 0))) << "the rest pose stays";
  EXPECT_EQ(m.GetMeshInfo()[0].vertices[4], q[0]);
}

// Vertex indices count within a sub-mesh, so a character is found by material index and vertex
// index together: the middle glyph has 0 in sub-mesh 1, b has 4 in sub-mesh 0.
TEST_F(MeshTextTest, AGlyphOfAFallbackFontHasAQuadOfItsOwnInItsSubMesh) {
  Typeset* t = Text("a\u3042b");  // the middle one only the Japanese font has
  m.Setup(t);
  ASSERT_EQ(m.cachedMeshInfo.size(), 2u);
  EXPECT_EQ(m.charMatIndex[1], 1);
  EXPECT_EQ(m.charVertIndex[1], 0);
  EXPECT_TRUE(m.validChar[1]) << "vertex 0 of sub-mesh 1 is its own";
  EXPECT_EQ(m.charVertIndex[2], 4);
  EXPECT_TRUE(m.validChar[2]);
  EXPECT_TRUE(m.charBounds[1].size().EqualsExact(Vector3(1, 1, 0)));

  const int pushes = t->pushCounts().geometry;
  m.UpdateGeometry();
  EXPECT_EQ(t->pushCounts().geometry, pushes + 2);
}

// Setting up the same long text twice warns once; the second text, cut at the word limit, warns
// again.
TEST_F(MeshTextTest, ALongTextIsClampedToTheRoomWithOneWarning) {
  std::string letters;
  for (int i = 0; i < 450; ++i) letters += static_cast<char>('a' + i % 26);
  std::string words;
  for (int i = 0; i < 120; ++i) words += "x ";

  Typeset* t = Text(letters);
  m.Setup(t);
  m.Setup(t);
  EXPECT_EQ(m.charCount, MeshText::kMaxChars);
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 1u);
  EXPECT_TRUE(m.validChar[MeshText::kMaxChars - 1]);

  t->SetText(words);
  m.Setup(t);
  EXPECT_EQ(m.wordCount, MeshText::kMaxWords);
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 2u);
  // The last word kept runs on to the final character, so characters of the words cut off still
  // map to a valid index.
  EXPECT_EQ(m.wordRanges[MeshText::kMaxWords - 1].max, m.charCount - 1);
  // The blanks among these have no quad, and PoseChar has to accept them as well.
  for (int i = 0; i < m.charCount; ++i) m.PoseChar(i, Vector3(0, 0, 0), Quaternion::identity, 1);
  EXPECT_EQ(m.GetWord(m.charCount - 1), MeshText::kMaxWords - 1);
}

// A null text is accepted: the counts are 0, UpdateGeometry has nothing to push, and the whole
// sequence logs one warning.
TEST_F(MeshTextTest, WithoutATextNothingIsRecordedOrPushed) {
  m.Setup(nullptr);
  EXPECT_EQ(m.charCount, 0);
  EXPECT_EQ(m.textInfo(), nullptr);
  m.UpdateGeometry();
  EXPECT_TRUE(m.GetMeshInfo().empty());
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace game
