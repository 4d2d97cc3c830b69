/*
 * Walks UTF-8 bytes from left to right and emits one record per shown code point, dropping markup
 * on the way. At each '<' the loop in Parse asks ReadTag: an accepted tag moves the cursor past
 * its '>', while a rejected one falls through, so that Decode emits the '<' like an ordinary
 * character. Apart from the output and the report, only the cursor and the current alignment are
 * carried along. No stack of open tags is kept, so a closing tag is accepted without its opening
 * one.
 */
#include "engine/text/rich_text_parser.h"

#include <array>

namespace engine {
namespace {

// Limits the bytes between '<' and '>', so that a stray '<' in a long text costs a short
// look-ahead rather than a scan to the end.
constexpr std::size_t kMaxTagBytes = 128;

// "align" is absent because ReadTag handles it before this lookup.
constexpr std::array<std::string_view, 33> kKnownTags = {
    "b",         "i",           "u",           "s",      "color",      "size",   "font",
    "material",  "alpha",       "mark",        "sup",    "sub",        "cspace", "mspace",
    "voffset",   "line-height", "line-indent", "indent", "margin",     "nobr",   "lowercase",
    "uppercase", "smallcaps",   "allcaps",     "style",  "width",      "pos",    "rotate",
    "link",      "gradient",    "sprite",      "space",  "font-weight"};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool IsKnown(std::string_view name) {
  for (std::string_view k : kKnownTags) {
    if (EqualsNoCase(name, k)) return true;
  }
  return false;
}

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

std::string_view Unquoted(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

enum class TagKind { None, Formatting, Align, AlignEnd };

// Reads the tag whose '<' is at `start`; on success sets `end` past its '>'.
TagKind ReadTag(std::string_view text, std::size_t start, std::size_t& end, std::int8_t& align) {
  std::size_t close = start + 1;
  while (close < text.size() && close - start <= kMaxTagBytes) {
    const char c = text[close];
    if (c == '>') break;
    // Another '<' or a byte outside printable ASCII, such as a line break, ends the attempt. In "a
    // <b <i>" the first '<' is therefore shown, and "<i>" still counts as a tag.
    if (c == '<' || c < 0x20 || static_cast<unsigned char>(c) > 0x7E) return TagKind::None;
    ++close;
  }
  if (close >= text.size() || text[close] != '>') return TagKind::None;
  std::string_view body = text.substr(start + 1, close - start - 1);
  if (body.empty()) return TagKind::None;
  std::size_t quotes = 0;
  for (char c : body) quotes += (c == '"') ? 1 : 0;
  // An odd count means that '>' was found inside a quoted value: <link="a>b"> stops at the first
  // '>' with one quote and is shown as written.
  if (quotes % 2 != 0) return TagKind::None;

  const bool closing = body.front() == '/';
  if (closing) body.remove_prefix(1);
  if (body.empty()) return TagKind::None;
  // Set before the remaining checks, so it may change even when None is returned; Parse reads it
  // only for the other kinds.
  end = close + 1;

  if (body.front() == '#') {
    if (closing) return TagKind::None;
    const std::size_t digits = body.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return TagKind::None;
    for (std::size_t i = 1; i < body.size(); ++i) {
      if (!IsHex(body[i])) return TagKind::None;
    }
    return TagKind::Formatting;
  }
  std::size_t n = 0;
  while (n < body.size() && IsNameChar(body[n])) ++n;
  if (n == 0 || !((body[0] >= 'a' && body[0] <= 'z') || (body[0] >= 'A' && body[0] <= 'Z'))) {
    return TagKind::None;
  }
  const std::string_view name = body.substr(0, n);
  const std::string_view rest = body.substr(n);
  if (!rest.empty() && rest.front() != '=' && rest.front() != ' ') return TagKind::None;
  if (closing && !rest.empty()) return TagKind::None;

  if (EqualsNoCase(name, "align")) {
    if (closing) return TagKind::AlignEnd;
    if (rest.empty() || rest.front() != '=') return TagKind::None;
    const std::string_view value = Unquoted(rest.substr(1));
    if (EqualsNoCase(value, "left")) {
      align = 0;
    } else if (EqualsNoCase(value, "center")) {
      align = 1;
    } else if (EqualsNoCase(value, "right")) {
      align = 2;
    } else {
      return TagKind::None;
    }
    return TagKind::Align;
  }
  return IsKnown(name) ? TagKind::Formatting : TagKind::None;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one code point at `i`; returns its length. Invalid input gives U+FFFD over the
// maximal invalid prefix (at least one byte).
std::size_t Decode(std::string_view text, std::size_t i, char32_t& out, bool& valid) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  valid = true;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t length = 0;
  // Only the second byte needs the narrower range to keep out overlong forms: E0 80 80 fails
  // there, because E0 requires at least A0.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    valid = false;
    out = 0xFFFD;
    return 1;
  }
  char32_t cp = b0 & (length == 2 ? 0x1F : (length == 3 ? 0x0F : 0x07));
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) {
      valid = false;
      out = 0xFFFD;
      return k;
    }
    const auto b = static_cast<unsigned char>(text[i + k]);
    const bool ok = k == 1 ? (b >= lo && b <= hi) : IsContinuation(b);
    if (!ok) {
      valid = false;
      out = 0xFFFD;
      // Counts the bytes accepted so far and leaves the offending one for the next call: E2 82 41
      // gives one U+FFFD of length 2, then 'A'.
      return k;
    }
    // Each continuation byte adds six bits. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is
    // 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  out = cp;
  return length;
}

}  // namespace

void RichTextParser::Parse(std::string_view text, bool richText, std::vector<Char>& out,
                           Report& report, std::size_t maxCharacters) {
  out.clear();
  report = Report{};
  std::int8_t align = -1;
  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      std::size_t end = 0;
      std::int8_t tagAlign = -1;
      switch (ReadTag(text, i, end, tagAlign)) {
        case TagKind::Formatting:
          i = end;
          continue;
        case TagKind::Align:
          align = tagAlign;
          i = end;
          continue;
        case TagKind::AlignEnd:
          align = -1;
          i = end;
          continue;
        case TagKind::None: {
          const char next = i + 1 < text.size() ? text[i + 1] : '\0';
          // A '<' followed by something else, as in "a < b", is taken as plain text and not
          // reported.
          const bool tagLike = next == '/' || next == '#' || (next >= 'a' && next <= 'z') ||
                               (next >= 'A' && next <= 'Z');
          if (tagLike && report.firstMalformedTag < 0) {
            report.firstMalformedTag = static_cast<int>(i);
          }
          break;
        }
      }
    }
    char32_t code = 0;
    bool valid = true;
    const std::size_t length = Decode(text, i, code, valid);
    if (!valid && !report.invalidUtf8) {
      report.invalidUtf8 = true;
      report.firstInvalidByte = static_cast<int>(i);
    }
    // The alignment is stamped on every character, and the layout reads it from the first one of a
    // line, so a tag in mid-line waits for the next line.
    if (out.size() < maxCharacters) out.push_back(Char{code, static_cast<int>(i), align});
    ++report.characterCount;
    // The length is at least 1, also for invalid input, so the loop always advances.
    i += length;
  }
}

}  // namespace engine
