#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Turns a text as set (UTF-8 with rich tags) into the characters that are shown.
//
// A tag is "<name>", "<name=value>", "<name attr=value ...>" or "</name>" with a known
// formatting name (b, i, u, s, color, size, font, alpha, mark, sup, sub, ...) or a colour
// "<#rrggbb>", printable ASCII only, at most 128 bytes, closed on the same line. Tags are
// removed from the character stream and have no other effect, except
// <align="left|right|center"> (quotes optional) and </align>, which set the alignment of
// the lines that start after them. Anything else that begins with '<' is shown as
// written. Invalid UTF-8 becomes U+FFFD, one per maximal invalid sequence.
class RichTextParser {
 public:
  struct Char {
    char32_t code = 0;
    int sourceIndex = 0;     // byte offset in the text
    std::int8_t align = -1;  // HorizontalAlignment from an align tag; -1: the component's
  };
  struct Report {
    bool invalidUtf8 = false;
    int firstInvalidByte = -1;
    // Byte offset of the first '<' that looked like a tag but was not one.
    int firstMalformedTag = -1;
    int characterCount = 0;  // shown characters, also those past maxCharacters
  };

  // Fills `out` (cleared first) with at most maxCharacters characters; the rest are only
  // counted, so a huge text costs no memory. Allocates only when `out` must grow.
  static void Parse(std::string_view text, bool richText, std::vector<Char>& out, Report& report,
                    std::size_t maxCharacters = static_cast<std::size_t>(-1));
};

}  // namespace engine
