#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/text/rich_text_parser.h"
#include "engine/text/text_info.h"

namespace engine {

class FontAsset;

// The deterministic layout of the mesh texts.
//
// Each character is one code point. Glyphs are quads of their font's fixed advance and
// of height (ascent + descent) x em, where em = font size x units per point; no kerning.
// Blanks advance without a quad, tabs advance four glyphs, line breaks ("\n") end the
// line, "\r" and other control or zero-width characters take no room; none of these draw.
// Lines are lineHeight x em apart (the primary font's metrics). With word wrapping and a
// rect width above 0, a glyph that would cross the width moves its line's tail after the
// last blank (or before the glyph when the line has no blank, or before an ideograph) to
// a new line. The block is placed in the rect by the vertical alignment and each line by
// its horizontal alignment (the <align> tag in force at its first character, else the
// text's); trailing blanks do not count to a line's width.
//
// At most kMaxCharacters characters and kMaxWords words are laid out; longer texts are
// cut (reported, so the component can log). Auto-sizing takes the largest size within
// [min, max] whose block fits the rect (an axis of size 0 does not constrain).
class TextLayout {
 public:
  static constexpr int kMaxCharacters = 400;
  static constexpr int kMaxWords = 100;

  struct Settings {
    std::shared_ptr<FontAsset> font;
    float fontSize = 36.0f;
    float unitsPerPoint = 1.0f;  // text units per font point
    TextAlignment alignment = TextAlignment::TopLeft;
    Rect rect;  // in the text's local space
    bool wordWrapping = true;
    bool autoSize = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    Color color = Color::white;
    bool gradient = false;
    VertexGradient colorGradient;
  };
  struct Result {
    int characterCountBeforeClamp = 0;  // set when characters were cut
    bool wordsClamped = false;
    int missingGlyphs = 0;  // characters no font has; drawn in the primary font
    char32_t firstMissing = 0;
    float fontSize = 0.0f;  // the size used
    Bounds bounds;          // around every drawn quad; zero when none
  };

  // Cuts `chars` to the limits and fills `info`, reusing its room. Sub-mesh meshes are
  // left to the caller (entries added here have none).
  void Run(std::vector<RichTextParser::Char>& chars, const Settings& settings, TextInfo& info,
           Result& result);

  // Writes the colours of every drawn character (colour x gradient corners) into its
  // sub-mesh's colour array.
  static void Recolor(const Settings& settings, TextInfo& info);

  static bool IsLetterOrDigit(char32_t c);

 private:
  enum class Kind : std::uint8_t { Glyph, Blank, Tab, Break, ZeroWidth };
  struct Line {
    int first = 0;
    int last = -1;
    float width = 0.0f;
    int visible = 0;
  };

  static Kind Classify(char32_t c);
  const FontAsset* Resolve(char32_t c, const FontAsset* primary) const;
  int SlotOf(const FontAsset* font, bool create);
  float Advance(int i, float em) const;
  // Fills lines_ at this size; returns the widest line.
  float BreakLines(const std::vector<RichTextParser::Char>& chars, float em, float wrapWidth);
  bool Fits(const std::vector<RichTextParser::Char>& chars, const Settings& s, float size);

  std::vector<Kind> kinds_;
  std::vector<const FontAsset*> fontOf_;
  std::vector<std::int8_t> slot_;
  std::vector<const FontAsset*> slots_;  // sub-mesh fonts; [0] the primary
  std::vector<Line> lines_;
};

}  // namespace engine
