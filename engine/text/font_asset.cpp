/*
 * Keeps the fonts of the process in two lists: all, searched by name, and fallbacks, handed out
 * for callers to change. Both start with the same four built-in fonts, made on first use. Each
 * font gets its own material on the "Engine/Text" shader, so making a font also sets up the shader
 * registry. A font's coverage is a list of code point ranges that HasCharacter searches.
 */
#include "engine/text/font_asset.h"

#include "engine/core/debug.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// Both ends of a range are included: 0x7E is covered, 0x7F is not.
constexpr FontAsset::Range kAscii{0x20, 0x7E};
constexpr FontAsset::Range kCjkPunctuation{0x3000, 0x303F};
constexpr FontAsset::Range kIdeographs{0x4E00, 0x9FFF};
constexpr FontAsset::Range kIdeographsA{0x3400, 0x4DBF};
constexpr FontAsset::Range kFullWidth{0xFF00, 0xFFEF};
constexpr FontAsset::Range kGeneralPunctuation{0x2000, 0x206F};

// Separate lists of shared pointers: Register changes all and leaves fallbacks as it is.
struct Fonts {
  std::vector<std::shared_ptr<FontAsset>> all;
  std::vector<std::shared_ptr<FontAsset>> fallbacks;
};

// Fonts outlive engines, like shaders: a process defines them once.
Fonts& Registry() {
  // Runs once, on first use. The FontAsset constructor is called in here, so it must not reach
  // back into this registry: entering a static's initialiser again from within itself is
  // undefined.
  static Fonts fonts = [] {
    Fonts f;
    const FontAsset::Metrics latin{0.5f, 0.75f, 0.25f, 1.25f};
    const FontAsset::Metrics square{1.0f, 0.75f, 0.25f, 1.25f};
    // Must stay the first font added, because Default() returns the front of the list.
    f.all.push_back(std::make_shared<FontAsset>("Default", latin,
                                                std::vector<FontAsset::Range>{kAscii,
                                                                              {0xA0, 0x24F},
                                                                              {0x370, 0x3FF},
                                                                              {0x400, 0x52F},
                                                                              kGeneralPunctuation,
                                                                              {0x20AC, 0x20AC},
                                                                              {0x2122, 0x2122},
                                                                              {0x25A1, 0x25A1},
                                                                              {0xFFFD, 0xFFFD}}));
    f.all.push_back(std::make_shared<FontAsset>(
        "Chinese", square,
        std::vector<FontAsset::Range>{kAscii, kGeneralPunctuation, kCjkPunctuation, kIdeographsA,
                                      kIdeographs, kFullWidth}));
    // 0x3000 to 0x30FF takes in kCjkPunctuation and the kana that follow it, so neither needs an
    // entry of its own.
    f.all.push_back(std::make_shared<FontAsset>(
        "Japanese", square,
        std::vector<FontAsset::Range>{
            kAscii, kGeneralPunctuation, {0x3000, 0x30FF}, kIdeographs, kFullWidth}));
    // Covers Hangul but no ideographs: HasCharacter gives true for 0xAC00 and false for 0x4E00.
    f.all.push_back(std::make_shared<FontAsset>("Korean", square,
                                                std::vector<FontAsset::Range>{kAscii,
                                                                              {0x1100, 0x11FF},
                                                                              kGeneralPunctuation,
                                                                              kCjkPunctuation,
                                                                              {0x3130, 0x318F},
                                                                              {0xAC00, 0xD7AF},
                                                                              kFullWidth}));
    // Copies the pointers, not the fonts, in the order Default, Chinese, Japanese, Korean.
    f.fallbacks = f.all;
    return f;
  }();
  return fonts;
}

std::shared_ptr<FontAsset> Lookup(std::string_view name) {
  for (const auto& font : Registry().all) {
    if (font->name() == name) return font;
  }
  return nullptr;
}

}  // namespace

FontAsset::FontAsset(std::string name, Metrics metrics, std::vector<Range> coverage)
    : name_(std::move(name)), metrics_(metrics), coverage_(std::move(coverage)) {
  // Found among the built-in shaders, which exist as soon as the shader registry is first used.
  material_ = std::make_shared<Material>(Shader::Find("Engine/Text"));
  // Uses the member name_, since the parameter has been moved from by now.
  material_->name = name_ + " Material";
}

// Tries the ranges one by one, so they may overlap and stand in any order; a font without ranges
// has no characters.
bool FontAsset::HasCharacter(char32_t c) const {
  for (const Range& r : coverage_) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// With warn false a miss is silent, for callers such as Resources::Find that report it themselves.
std::shared_ptr<FontAsset> FontAsset::Find(std::string_view name, bool warn) {
  std::shared_ptr<FontAsset> font = Lookup(name);
  if (!font && warn) Debug::LogWarning("Font asset '{0}' not found", name);
  return font;
}

void FontAsset::Register(std::shared_ptr<FontAsset> font) {
  // A null entry would break every later search, which calls name() on each font.
  if (!font) return;
  for (auto& existing : Registry().all) {
    if (existing->name() == font->name()) {
      // Replaced in its place, so the order holds: registering another "Default" changes what
      // Default() returns from then on, while holders of the old font keep it.
      existing = std::move(font);
      return;
    }
  }
  Registry().all.push_back(std::move(font));
}

std::shared_ptr<FontAsset> FontAsset::Default() { return Registry().all.front(); }

// Returns the list itself, so a change made by one caller is seen by all the others.
std::vector<std::shared_ptr<FontAsset>>& FontAsset::globalFallbacks() {
  return Registry().fallbacks;
}

}  // namespace engine
