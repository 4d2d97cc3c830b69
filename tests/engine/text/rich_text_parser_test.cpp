/*
 * Feeds short texts to the parser and compares the characters it emits, their alignment and source
 * offsets, and its report on malformed tags, bad UTF-8 and length. The two table-driven tests go
 * through a helper that joins the emitted characters into one string; the others read the
 * character list directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/rich_text_parser.h"

namespace {

using engine::RichTextParser;

// Parses with tags switched on. The report is copied out only for callers that pass a place for
// it.
std::u32string Shown(std::string_view text, RichTextParser::Report* report = nullptr) {
  std::vector<RichTextParser::Char> chars;
  RichTextParser::Report r;
  RichTextParser::Parse(text, true, chars, r);
  if (report) *report = r;
  std::u32string out;
  for (const auto& c : chars) out += c.code;
  return out;
}

TEST(RichTextParserTest, TagsAreRemovedAndMalformedOnesShownAsWritten) {
  // malformedAt is the byte offset of the first tag-like piece that was not accepted, or -1 when
  // there is none. Such a piece stays in the shown text unchanged.
  const struct {
    const char* text;
    std::u32string shown;
    int malformedAt;
  } cases[] = {
      {"<b>bold</b> <i>it</i>", U"bold it", -1},
      {"<color=#FF8000>x</color><#fff>y", U"xy", -1},
      {"<size=120%><font=\"Chinese\">z</font>", U"z", -1},
      {"<b", U"<b", 0},                  // never closed
      {"a<b\nc>", U"a<b\nc>", 1},        // not closed on its line
      {"<unknown>t", U"<unknown>t", 0},  // not a formatting tag
      {"<align=middle>m", U"<align=middle>m", 0},
      {"1 < 2 > 0", U"1 < 2 > 0", -1},  // not tag-like: no log
      {"<>", U"<>", -1},
      {"</b extra>", U"</b extra>", 0},
      {"<color=\"red>x", U"<color=\"red>x", 0},  // unbalanced quote
  };
  for (const auto& c : cases) {
    RichTextParser::Report report;
    EXPECT_EQ(Shown(c.text, &report), c.shown) << c.text;
    EXPECT_EQ(report.firstMalformedTag, c.malformedAt) << c.text;
  }
}

TEST(RichTextParserTest, AlignTagsMarkTheCharactersAfterThem) {
  std::vector<RichTextParser::Char> chars;
  RichTextParser::Report report;
  // Quotes and capitals in the value are accepted. The tags take 15, 14 and 8 bytes and a, b and c
  // one each, so d stands at byte 40.
  RichTextParser::Parse("a<align=\"right\">b<align=Center>c</align>d", true, chars, report);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[0].align, -1);
  EXPECT_EQ(chars[1].align, 2);
  EXPECT_EQ(chars[2].align, 1);
  EXPECT_EQ(chars[3].align, -1);
  EXPECT_EQ(chars[3].sourceIndex, 40) << "the byte offset in the text as set";

  RichTextParser::Parse("<b>x</b>", false, chars, report);
  // The list still held four characters from the first call; 8 rather than 12 shows that Parse
  // starts it afresh.
  EXPECT_EQ(chars.size(), 8u) << "rich text off: tags are text";
}

TEST(RichTextParserTest, InvalidUtf8BecomesReplacementCharacters) {
  // Overlong forms, surrogates and values past the range give one replacement for each byte, but a
  // valid start that is cut short gives one in all. The literal with 0xFF is split because the b
  // after it would be read as part of the hex escape.
  const struct {
    std::string text;
    std::u32string shown;
  } cases[] = {
      {"\xC3\xA9", U"\u00E9"},
      {"\xF0\x9F\x95\x91", U"\U0001F551"},
      {"a\xFF"
       "b",
       U"a\uFFFD"
       "b"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE4\xB8", U"\uFFFD"},                  // cut short at the end
      {"\xE4\xB8"
       "x",
       U"\uFFFDx"},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    RichTextParser::Report report;
    EXPECT_EQ(Shown(c.text, &report), c.shown);
    // No input holds a genuine U+FFFD, so one in the expected text means that bad bytes were met.
    EXPECT_EQ(report.invalidUtf8, c.shown.find(U'\uFFFD') != std::u32string::npos);
  }
}

TEST(RichTextParserTest, CharactersPastTheLimitAreOnlyCounted) {
  std::vector<RichTextParser::Char> chars;
  RichTextParser::Report report;
  RichTextParser::Parse(std::string(5000, 'x'), true, chars, report, 401);
  EXPECT_EQ(chars.size(), 401u);
  EXPECT_EQ(report.characterCount, 5000);
}

}  // namespace
