/*
 * Checks loading XML text, selecting nodes by path, and reading names, attributes and inner text
 * from them. Failures are part of the contract: a broken document gives a result with a line and
 * offset, a bad path gives an empty list, and a null node gives empty answers.
 */
#include "engine/xml/xml_document.h"

#include <gtest/gtest.h>

#include "engine/resources/text_asset.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Mixes what a reader must skip (byte order mark, declaration, comment, processing instruction)
// with what it must decode (entity, CDATA, character reference). The '<' after \xBF also ends that
// hex escape; a hex digit there would be absorbed into it.
constexpr const char* kTexts =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- every line of the game -->\n"
    "<allTexts>\n"
    "  <text ID=\"Before_Intro\" note=\"x\">\n"
    "    <en>It was <b>late</b> &amp; dark #n </en>\n"
    "    <ger><![CDATA[Es war <spät>]]></ger>\n"
    "  </text>\n"
    "  <?pi ignored?>\n"
    "  <other ID=\"skipped\"/>\n"
    "  <text key=\"Second\"><en>  two  spaces &#x1F551;</en></text>\n"
    "</allTexts>\n";

class XmlDocumentTest : public test::EngineTest {};

TEST_F(XmlDocumentTest, SelectsEntriesByRelativePathWithTheirIdsAndLines) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadXml(kTexts));
  std::vector<XmlNode> entries = doc.SelectNodes("allTexts/text");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].firstAttribute()->value, "Before_Intro");
  EXPECT_EQ(entries[1].firstAttribute()->value, "Second") << "the first attribute, any name";
  EXPECT_EQ(entries[1].firstAttribute()->name, "key");
  std::vector<XmlAttribute> attrs = entries[0].attributes();
  ASSERT_EQ(attrs.size(), 2u);
  EXPECT_EQ(attrs[1].name, "note");
  EXPECT_EQ(entries[0].Attribute("note"), "x");

  std::vector<XmlNode> lines = entries[0].children();
  // The whitespace between the elements does not count as children.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name(), "en");
  EXPECT_EQ(lines[1].name(), "ger");
  EXPECT_EQ(lines[0].innerText(), "It was late & dark #n ");
  EXPECT_EQ(lines[1].innerText(), "Es war <spät>");
  EXPECT_EQ(entries[1].Child("en").innerText(), "  two  spaces \xF0\x9F\x95\x91");
}

TEST_F(XmlDocumentTest, AMalformedDocumentIsAResultWithWhereItBroke) {
  XmlDocument doc;
  XmlParseResult r = doc.LoadXml(
      "<allTexts>\n  <text ID=\"a\"><en>x</en></text>\n  <text>\n</allTexts>", "horvik_texts");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(r.line, 4);
  EXPECT_GT(r.offset, 40u);
  EXPECT_TRUE(LogContains("XML: horvik_texts:"));
  EXPECT_TRUE(LogContains("line 4"));
  // What was read before the damage can still be used.
  EXPECT_EQ(doc.SelectNodes("allTexts/text").size(), 2u);

  EXPECT_FALSE(doc.LoadXml(""));
  // A failed load still drops the tree of the load before it.
  EXPECT_TRUE(doc.SelectNodes("allTexts/text").empty());
}

TEST_F(XmlDocumentTest, ABadPathSelectsNothingAndNullNodesAnswerNothing) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadXml("<a><b/></a>"));
  EXPECT_TRUE(doc.SelectNodes("a/[").empty());
  EXPECT_TRUE(LogContains("XML: bad path 'a/['"));
  XmlNode none = doc.documentElement().Child("missing");
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(none.name(), "");
  EXPECT_EQ(none.innerText(), "");
  EXPECT_FALSE(none.firstAttribute().has_value());
  EXPECT_TRUE(none.SelectNodes("x").empty());
}

TEST_F(XmlDocumentTest, NodesKeepTheirDocumentAlive) {
  XmlNode line;
  {
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadTextAsset(TextAsset("t", std::string("<r><en>kept</en></r>"))));
    line = doc.documentElement().Child("en");
  }
  // The document and the text asset are both gone by now, so the node itself has to keep the
  // parsed data alive.
  EXPECT_EQ(line.innerText(), "kept");
}

}  // namespace
