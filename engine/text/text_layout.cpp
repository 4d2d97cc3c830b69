/*
 * Turns parsed characters into positioned quads, grouped into one sub-mesh per font, plus the line
 * and word tables. Run first gives every character a kind, a font and a sub-mesh slot, then picks
 * the font size, breaks the lines, sizes the arrays and fills them line by line. Advance,
 * BreakLines and Fits read the per-character tables and the slot list that Run prepares, so they
 * give meaningful results only after that step. BreakLines overwrites the shared line list at each
 * call, so the list belongs to the size tried last. Recolor works from the finished TextInfo and
 * the settings alone.
 */
#include "engine/text/text_layout.h"

#include <cmath>

#include "engine/text/font_asset.h"

namespace engine {
namespace {

// A glyph may overhang the wrap width by rounding only.
constexpr float kWrapTolerance = 1e-4f;

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// BreakLines may split a line directly before or after one of these characters, without a blank.
// The first range also covers kana, and the second the Hangul syllables.
bool IsIdeographic(char32_t c) {
  return InRange(c, 0x2E80, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xF900, 0xFAFF) ||
         InRange(c, 0xFF00, 0xFFEF);
}

// Depth-first search that tests each font before its own fallbacks. `visited` is shared by the
// whole recursion, so fonts that name each other as fallbacks cannot loop, and it also caps the
// search at 16 fonts including the primary. Resolve starts with depth 1, so at most three levels
// of fallbacks are reached.
const FontAsset* SearchFallbacks(const FontAsset* font, char32_t c, const FontAsset** visited,
                                 int& visitedCount, int depth) {
  for (const auto& fallback : font->fallbackFonts) {
    const FontAsset* f = fallback.get();
    if (!f) continue;
    bool seen = false;
    for (int v = 0; v < visitedCount; ++v) seen = seen || visited[v] == f;
    if (seen || visitedCount >= 16) continue;
    visited[visitedCount++] = f;
    if (f->HasCharacter(c)) return f;
    if (depth < 3) {
      if (const FontAsset* deeper = SearchFallbacks(f, c, visited, visitedCount, depth + 1)) {
        return deeper;
      }
    }
  }
  return nullptr;
}

}  // namespace

// Decides what makes up a word, both for the word limit and for the word table. Punctuation splits
// words, so "it's" counts as two, while a run of ideographs without blanks counts as one.
bool TextLayout::IsLetterOrDigit(char32_t c) {
  if (c < 0x80) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
  // Leaves out the multiplication and division signs, which sit among the Latin letters.
  if (InRange(c, 0xC0, 0x24F)) return c != 0xD7 && c != 0xF7;
  return InRange(c, 0x386, 0x3FF) || InRange(c, 0x400, 0x481) || InRange(c, 0x48A, 0x52F) ||
         InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3041, 0x3096) || InRange(c, 0x309D, 0x309F) ||
         InRange(c, 0x30A1, 0x30FA) || InRange(c, 0x30FC, 0x30FF) || InRange(c, 0x3131, 0x318E) ||
         InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) ||
         InRange(c, 0xFF10, 0xFF19) || InRange(c, 0xFF21, 0xFF3A) || InRange(c, 0xFF41, 0xFF5A) ||
         InRange(c, 0xFF66, 0xFF9F);
}

TextLayout::Kind TextLayout::Classify(char32_t c) {
  if (c == '\n' || c == 0x2028 || c == 0x2029) return Kind::Break;
  if (c == '\t') return Kind::Tab;
  if (c == ' ' || c == 0xA0 || InRange(c, 0x2000, 0x200A) || c == 0x202F || c == 0x205F ||
      c == 0x3000) {
    return Kind::Blank;
  }
  // Line feed and tab are below 0x20 too, so they must be tested earlier. A carriage return ends
  // up here, which makes "\r\n" a single line break.
  if (c < 0x20 || InRange(c, 0x7F, 0x9F) || InRange(c, 0x200B, 0x200F) || c == 0xAD ||
      c == 0x2060 || c == 0xFEFF) {
    return Kind::ZeroWidth;
  }
  return Kind::Glyph;
}

// Null means that no font has the character; Run then keeps the primary font for it. The global
// fonts are tested themselves, but their own fallbacks are not searched.
const FontAsset* TextLayout::Resolve(char32_t c, const FontAsset* primary) const {
  if (primary->HasCharacter(c)) return primary;
  const FontAsset* visited[16] = {primary};
  int visitedCount = 1;
  if (const FontAsset* f = SearchFallbacks(primary, c, visited, visitedCount, 1)) return f;
  for (const auto& global : FontAsset::globalFallbacks()) {
    const FontAsset* f = global.get();
    if (f && f != primary && f->HasCharacter(c)) return f;
  }
  return nullptr;
}

// Slots are numbered in order of first use, and the number is also the index into
// TextInfo::meshInfo. Without `create`, a font that has no slot yet maps to slot 0, the primary
// font.
int TextLayout::SlotOf(const FontAsset* font, bool create) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] == font) return static_cast<int>(i);
  }
  if (!create) return 0;
  slots_.push_back(font);
  return static_cast<int>(slots_.size()) - 1;
}

float TextLayout::Advance(int i, float em) const {
  const auto k = kinds_[static_cast<std::size_t>(i)];
  const FontAsset* font = fontOf_[static_cast<std::size_t>(i)];
  switch (k) {
    case Kind::Glyph:
    case Kind::Blank:
      return font->metrics().advance * em;
    case Kind::Tab:
      // A tab is a fixed width, not a jump to a tab stop: with an advance of 0.5 em it is 2 em
      // wide.
      return 4.0f * slots_[0]->metrics().advance * em;
    case Kind::Break:
    case Kind::ZeroWidth:
      return 0.0f;
  }
  return 0.0f;
}

// Greedy line breaking that returns the widest line. `x` is the pen including blanks, while
// `glyphEnd` stops at the last glyph, so trailing blanks do not count in a line's width. A
// `wrapWidth` of 0 or less leaves only the explicit breaks.
float TextLayout::BreakLines(const std::vector<RichTextParser::Char>& chars, float em,
                             float wrapWidth) {
  lines_.clear();
  const int n = static_cast<int>(chars.size());
  if (n == 0) return 0.0f;
  float widest = 0.0f;
  int lineStart = 0;
  float x = 0.0f, glyphEnd = 0.0f;
  int visible = 0;
  int lastBreak = -1;
  float glyphEndAtBreak = 0.0f;
  int visibleAtBreak = 0;
  auto endLine = [&](int last, float width, int vis) {
    lines_.push_back(Line{lineStart, last, width, vis});
    if (width > widest) widest = width;
  };
  int i = 0;
  while (i < n) {
    const Kind k = kinds_[static_cast<std::size_t>(i)];
    if (k == Kind::Break) {
      endLine(i, glyphEnd, visible);
      lineStart = i + 1;
      x = glyphEnd = 0.0f;
      visible = 0;
      lastBreak = -1;
      ++i;
      continue;
    }
    const float advance = Advance(i, em);
    // Only a glyph can overflow, so blanks may hang past the edge. Requiring a visible glyph on
    // the line puts at least one on it even if the width is too small, which keeps the loop
    // advancing.
    if (k == Kind::Glyph && wrapWidth > 0.0f && visible > 0 &&
        x + advance > wrapWidth + kWrapTolerance) {
      const bool ideographic = IsIdeographic(chars[static_cast<std::size_t>(i)].code) ||
                               IsIdeographic(chars[static_cast<std::size_t>(i) - 1].code);
      // Goes back to the last blank, or splits right before this glyph if there is none or a
      // neighbour is ideographic. With advances of 0.5 and a wrap width of 2, "ab cde" overflows
      // at 'd' (2.5); the first line ends at the blank with width 1 and 'c' is measured again on
      // the next.
      if (!ideographic && lastBreak >= lineStart) {
        endLine(lastBreak, glyphEndAtBreak, visibleAtBreak);
        i = lastBreak + 1;
      } else {
        endLine(i - 1, glyphEnd, visible);
      }
      lineStart = i;
      x = glyphEnd = 0.0f;
      visible = 0;
      lastBreak = -1;
      continue;
    }
    x += advance;
    if (k == Kind::Glyph) {
      glyphEnd = x;
      ++visible;
    } else if (k == Kind::Blank || k == Kind::Tab) {
      // Remembers the line as it stood before this blank, so that a later overflow can end it here
      // without measuring again.
      lastBreak = i;
      glyphEndAtBreak = glyphEnd;
      visibleAtBreak = visible;
    }
    ++i;
  }
  // The last line, also when a final line break leaves it empty.
  endLine(n - 1, glyphEnd, visible);
  if (lineStart == n) lines_.back().first = n;
  return widest;
}

// A rect side of 0 or less sets no limit. The height uses the primary font's metrics: with the
// default ones, three lines take 0.75 + 0.25 + 2 * 1.25 = 3.5 em.
bool TextLayout::Fits(const std::vector<RichTextParser::Char>& chars, const Settings& s,
                      float size) {
  const float em = size * s.unitsPerPoint;
  const float wrap = s.wordWrapping ? s.rect.width : 0.0f;
  const float widest = BreakLines(chars, em, wrap);
  const FontAsset::Metrics& m = slots_[0]->metrics();
  const float height =
      lines_.empty()
          ? 0.0f
          : (m.ascent + m.descent + m.lineHeight * static_cast<float>(lines_.size() - 1)) * em;
  const bool widthOk = s.rect.width <= 0.0f || widest <= s.rect.width + kWrapTolerance;
  const bool heightOk = s.rect.height <= 0.0f || height <= s.rect.height + kWrapTolerance;
  return widthOk && heightOk;
}

void TextLayout::Run(std::vector<RichTextParser::Char>& chars, const Settings& s, TextInfo& info,
                     Result& result) {
  result = Result{};
  const FontAsset* primary = s.font ? s.font.get() : FontAsset::Default().get();
  if (chars.size() > static_cast<std::size_t>(kMaxCharacters)) {
    result.characterCountBeforeClamp = static_cast<int>(chars.size());
    chars.resize(kMaxCharacters);
  }
  // Words, cutting the text before the first word past the limit.
  {
    int words = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const bool letter = IsLetterOrDigit(chars[i].code);
      if (letter && !inWord) {
        // Same word test as for the word table below, so cutting here keeps that table within
        // kMaxWords.
        if (words == kMaxWords) {
          chars.resize(i);
          result.wordsClamped = true;
          break;
        }
        ++words;
      }
      inWord = letter;
    }
  }
  const std::size_t n = chars.size();
  kinds_.resize(n);
  fontOf_.resize(n);
  slot_.resize(n);
  slots_.clear();
  // The primary font must take slot 0 even if none of its glyphs are drawn: tabs and Fits read its
  // metrics from there, and slot 0 is the default for characters without a glyph.
  slots_.push_back(primary);
  for (std::size_t i = 0; i < n; ++i) {
    const Kind k = Classify(chars[i].code);
    kinds_[i] = k;
    const FontAsset* font = primary;
    int slot = 0;
    if (k == Kind::Glyph || k == Kind::Blank) {
      const FontAsset* found = Resolve(chars[i].code, primary);
      if (k == Kind::Glyph && !found) {
        // A missing glyph still gets a quad and an advance from the primary font; only the first
        // such character is remembered.
        if (result.missingGlyphs++ == 0) result.firstMissing = chars[i].code;
      }
      if (found) font = found;
      // Blanks draw nothing, so they never open a sub-mesh of their own.
      slot = SlotOf(font, k == Kind::Glyph);
    }
    fontOf_[i] = font;
    slot_[i] = static_cast<std::int8_t>(slot);
  }

  // Size.
  float size = std::isfinite(s.fontSize) && s.fontSize > 0.0f ? s.fontSize : 0.0f;
  if (s.autoSize) {
    float lo = std::isfinite(s.fontSizeMin) && s.fontSizeMin > 0.0f ? s.fontSizeMin : 0.01f;
    float hi = std::isfinite(s.fontSizeMax) && s.fontSizeMax > lo ? s.fontSizeMax : lo;
    if (Fits(chars, s, hi)) {
      size = hi;
    } else {
      // Bisection between a size taken as fitting and one that did not fit. Twelve halvings narrow
      // a range of 10 to 50 to about 0.01. If no tried size fits, `lo` never moves and the minimum
      // is used.
      for (int step = 0; step < 12; ++step) {
        const float mid = (lo + hi) * 0.5f;
        if (Fits(chars, s, mid)) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      size = lo;
    }
  }
  result.fontSize = size;
  const float em = size * s.unitsPerPoint;
  // Must run again at the chosen size, because the last Fits call may have left the lines of a
  // rejected one.
  BreakLines(chars, em, s.wordWrapping ? s.rect.width : 0.0f);

  // Sub-mesh arrays sized first, then filled by index.
  info.materialCount = static_cast<int>(slots_.size());
  info.meshInfo.resize(slots_.size());
  // vertexCount serves first as a counter, then as the fill cursor, and ends at the full count
  // again once every glyph is placed.
  for (std::size_t m = 0; m < slots_.size(); ++m) info.meshInfo[m].vertexCount = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (kinds_[i] == Kind::Glyph)
      info.meshInfo[static_cast<std::size_t>(slot_[i])].vertexCount += 4;
  }
  for (MeshInfo& mi : info.meshInfo) {
    const auto count = static_cast<std::size_t>(mi.vertexCount);
    mi.vertices.resize(count);
    mi.uvs0.resize(count);
    mi.colors32.resize(count);
    mi.triangles.resize(count / 4 * 6);
    mi.vertexCount = 0;  // the fill cursor below
  }
  for (std::size_t m = 0; m < slots_.size(); ++m) {
    const FontAsset* f = slots_[m];
    // An entry whose font is unchanged keeps its material, so one set on the sub-mesh survives a
    // new layout. Taking the owning pointer from the font relies on fonts being held by
    // shared_ptr.
    if (!info.meshInfo[m].font || info.meshInfo[m].font.get() != f) {
      info.meshInfo[m].font = std::const_pointer_cast<FontAsset>(f->weak_from_this().lock());
      info.meshInfo[m].material = f->material();
    }
  }

  info.characterInfo.resize(n);
  info.characterCount = static_cast<int>(n);
  info.spaceCount = 0;
  info.lineInfo.resize(lines_.size());
  info.lineCount = static_cast<int>(lines_.size());

  const FontAsset::Metrics& pm = primary->metrics();
  const float lineStep = pm.lineHeight * em;
  const float blockHeight = lines_.empty() ? 0.0f
                                           : pm.ascent * em + pm.descent * em +
                                                 lineStep * static_cast<float>(lines_.size() - 1);
  float top = s.rect.yMax();
  switch (VerticalOf(s.alignment)) {
    case VerticalAlignment::Top:
      top = s.rect.yMax();
      break;
    case VerticalAlignment::Middle:
      // y grows upwards. For a rect from -50 to 50, an em of 20 and two lines with default
      // metrics, the block is 15 + 5 + 25 = 45 high, so the top is 22.5 and the baselines are 7.5
      // and -17.5.
      top = s.rect.y + s.rect.height * 0.5f + blockHeight * 0.5f;
      break;
    case VerticalAlignment::Bottom:
      top = s.rect.yMin() + blockHeight;
      break;
  }
  const float firstBaseline = top - pm.ascent * em;
  const Color32 flat(s.color);
  bool anyQuad = false;
  Vector3 lo, hi;

  for (std::size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    const float baseline = firstBaseline - lineStep * static_cast<float>(li);
    HorizontalAlignment align = HorizontalOf(s.alignment);
    // The empty line after a final line break starts at n and has no character to read, so it
    // takes the component's alignment.
    if (line.first < static_cast<int>(n) &&
        chars[static_cast<std::size_t>(line.first)].align >= 0) {
      align = static_cast<HorizontalAlignment>(chars[static_cast<std::size_t>(line.first)].align);
    }
    float x = s.rect.xMin();
    if (align == HorizontalAlignment::Center) {
      // The width excludes trailing blanks, so these hang out to the right and do not shift the
      // visible text.
      x = s.rect.x + s.rect.width * 0.5f - line.width * 0.5f;
    } else if (align == HorizontalAlignment::Right) {
      x = s.rect.xMax() - line.width;
    }
    LineInfo& out = info.lineInfo[li];
    out.firstCharacterIndex = line.first;
    out.lastCharacterIndex = line.last;
    out.characterCount = line.last - line.first + 1;
    out.visibleCharacterCount = line.visible;
    out.width = line.width;
    out.baseline = baseline;
    out.ascender = baseline + pm.ascent * em;
    out.descender = baseline - pm.descent * em;
    out.alignment = align;

    for (int ci = line.first; ci <= line.last; ++ci) {
      const auto i = static_cast<std::size_t>(ci);
      const Kind k = kinds_[i];
      const FontAsset::Metrics& fm = fontOf_[i]->metrics();
      const float advance = Advance(ci, em);
      CharacterInfo& c = info.characterInfo[i];
      c.character = chars[i].code;
      c.index = chars[i].sourceIndex;
      c.lineNumber = static_cast<int>(li);
      c.wordNumber = -1;
      c.pointSize = size;
      c.origin = x;
      c.xAdvance = x + advance;
      c.baseLine = baseline;
      c.color = flat;
      c.materialReferenceIndex = slot_[i];
      // The quad uses the metrics of the character's own font, whereas the line spacing and the
      // line's ascender and descender come from the primary font.
      const float bottom = baseline - fm.descent * em;
      const float glyphTop = baseline + fm.ascent * em;
      c.bottomLeft = Vector3(x, bottom, 0.0f);
      c.topLeft = Vector3(x, glyphTop, 0.0f);
      c.topRight = Vector3(x + advance, glyphTop, 0.0f);
      c.bottomRight = Vector3(x + advance, bottom, 0.0f);
      if (k == Kind::Blank || k == Kind::Tab) ++info.spaceCount;
      if (k == Kind::Glyph) {
        MeshInfo& mi = info.meshInfo[static_cast<std::size_t>(slot_[i])];
        const int v = mi.vertexCount;
        const auto vi = static_cast<std::size_t>(v);
        c.vertexIndex = v;
        c.isVisible = true;
        mi.vertices[vi] = c.bottomLeft;
        mi.vertices[vi + 1] = c.topLeft;
        mi.vertices[vi + 2] = c.topRight;
        mi.vertices[vi + 3] = c.bottomRight;
        mi.uvs0[vi] = Vector2(0.0f, 0.0f);
        mi.uvs0[vi + 1] = Vector2(0.0f, 1.0f);
        mi.uvs0[vi + 2] = Vector2(1.0f, 1.0f);
        mi.uvs0[vi + 3] = Vector2(1.0f, 0.0f);
        // Four vertices and six indices per quad: the second quad of a sub-mesh has v = 4 and t =
        // 6, and gets the indices 4, 5, 6, 6, 7, 4.
        const std::size_t t = vi / 4 * 6;
        mi.triangles[t] = v;
        mi.triangles[t + 1] = v + 1;
        mi.triangles[t + 2] = v + 2;
        mi.triangles[t + 3] = v + 2;
        mi.triangles[t + 4] = v + 3;
        mi.triangles[t + 5] = v;
        mi.vertexCount = v + 4;
        // Starting from the first quad keeps the initial values of `lo` and `hi` out of the
        // bounds. Without quads the result keeps its default bounds.
        if (!anyQuad) {
          lo = c.bottomLeft;
          hi = c.topRight;
          anyQuad = true;
        }
        lo = Vector3::Min(lo, c.bottomLeft);
        hi = Vector3::Max(hi, c.topRight);
      } else {
        c.vertexIndex = 0;
        c.isVisible = false;
      }
      x += advance;
    }
  }
  // Needs the vertex indices and visibility flags set above, and fills the colour arrays, which so
  // far have only been sized.
  Recolor(s, info);
  if (anyQuad) result.bounds.SetMinMax(lo, hi);

  // Words.
  info.wordInfo.clear();
  bool inWord = false;
  for (std::size_t i = 0; i < n; ++i) {
    const bool letter = IsLetterOrDigit(chars[i].code);
    if (letter && !inWord) {
      info.wordInfo.push_back(WordInfo{static_cast<int>(i), static_cast<int>(i), 0});
    }
    if (letter) {
      WordInfo& w = info.wordInfo.back();
      w.lastCharacterIndex = static_cast<int>(i);
      w.characterCount = w.lastCharacterIndex - w.firstCharacterIndex + 1;
      // Must come after the line loop, which resets every wordNumber to -1.
      info.characterInfo[i].wordNumber = static_cast<int>(info.wordInfo.size()) - 1;
    }
    inWord = letter;
  }
  info.wordCount = static_cast<int>(info.wordInfo.size());
}

// Rewrites colours only and leaves positions and line breaks alone. The gradient corners are
// multiplied into the text colour and go to the vertices, while CharacterInfo::color keeps the
// plain text colour.
void TextLayout::Recolor(const Settings& s, TextInfo& info) {
  const Color32 flat(s.color);
  const Color32 bl = s.gradient ? Color32(s.color * s.colorGradient.bottomLeft) : flat;
  const Color32 tl = s.gradient ? Color32(s.color * s.colorGradient.topLeft) : flat;
  const Color32 tr = s.gradient ? Color32(s.color * s.colorGradient.topRight) : flat;
  const Color32 br = s.gradient ? Color32(s.color * s.colorGradient.bottomRight) : flat;
  for (int ci = 0; ci < info.characterCount; ++ci) {
    CharacterInfo& c = info.characterInfo[static_cast<std::size_t>(ci)];
    c.color = flat;
    if (!c.isVisible) continue;
    auto m = static_cast<std::size_t>(c.materialReferenceIndex);
    if (m >= info.meshInfo.size()) continue;
    std::vector<Color32>& colors = info.meshInfo[m].colors32;
    const auto v = static_cast<std::size_t>(c.vertexIndex);
    // The arrays are open to outside edits, so a quad that no longer fits in its colour array is
    // skipped.
    if (v + 3 >= colors.size()) continue;
    colors[v] = bl;
    colors[v + 1] = tl;
    colors[v + 2] = tr;
    colors[v + 3] = br;
  }
}

}  // namespace engine
