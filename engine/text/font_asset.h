#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

// A font of the rich mesh texts: fixed metrics (every glyph has the same advance; no
// kerning), the code points it has glyphs for, and its own material. A character the
// font lacks is looked up in its fallbackFonts, then in the global fallbacks; the font
// that has it adds a sub-mesh of its own to the text.
//
// Built in (defined in code): "Default" (Latin, Greek, Cyrillic and punctuation, advance
// 0.5 em) and the resource fonts "Chinese", "Japanese" and "Korean" (their scripts plus
// ASCII, advance 1 em). The global fallbacks are Default, Chinese, Japanese, Korean.
// Fonts are always held by std::shared_ptr.
class FontAsset : public std::enable_shared_from_this<FontAsset> {
 public:
  // In em: multiples of the font size in the text's units.
  struct Metrics {
    float advance = 0.5f;
    float ascent = 0.75f;
    float descent = 0.25f;
    float lineHeight = 1.25f;
  };
  struct Range {
    char32_t first;
    char32_t last;  // inclusive
  };

  FontAsset(std::string name, Metrics metrics, std::vector<Range> coverage);

  const std::string& name() const { return name_; }
  const Metrics& metrics() const { return metrics_; }
  bool HasCharacter(char32_t c) const;
  // Shared by every text in this font until a text asks for an instance.
  const std::shared_ptr<Material>& material() const { return material_; }

  // Searched in order, depth first, after this font.
  std::vector<std::shared_ptr<FontAsset>> fallbackFonts;

  // A registered or built-in font; an unknown name gives null (with a warning if asked).
  // Resources::Load<FontAsset> finds these too.
  static std::shared_ptr<FontAsset> Find(std::string_view name, bool warn = true);
  // Replaces a font of the same name.
  static void Register(std::shared_ptr<FontAsset> font);
  static std::shared_ptr<FontAsset> Default();
  // Searched after a font's own fallbacks.
  static std::vector<std::shared_ptr<FontAsset>>& globalFallbacks();

 private:
  std::string name_;
  Metrics metrics_;
  std::vector<Range> coverage_;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
