#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interface/text/language.h"

namespace engine {
class FontAsset;
}

namespace game {

class LanguagePack;

// The current language and everything that hangs on it: the ten-row language table, the
// stored choice (the preference "GameLanguage", the only copy, read at every query), the
// build's offered languages and the special font of Chinese, Japanese and Korean. Sets
// itself up on first use.
class LanguageSet {
 public:
  struct LKN {
    Language language;
    std::string_view key;   // element name in the text table
    std::string_view name;  // shown on the language button
  };
  static const std::array<LKN, kLanguageCount> lkn;
  static const std::map<Language, std::string_view> lang_key;
  static const std::map<std::string_view, Language, std::less<>> key_lang;
  static const std::map<Language, std::string_view> Name;

  static constexpr std::string_view kPrefKey = "GameLanguage";

  // The current key, always one of the ten: a missing or empty preference is derived
  // from the system language and stored; a key that is not one of the ten counts as not
  // offered and is replaced (and stored) by the build's first language.
  static std::string XML_Key();
  // Stores the key as given (nothing else); the next query judges it.
  static void SetXML_Key(std::string_view key);
  static Language GetLanguage();
  static void SetLanguage(Language language);

  // Drops the special font, then loads the current language's ("Chinese", "Japanese" or
  // "Korean") from the resources; unreferenced assets are freed around it.
  static void LoadSpecialFont();
  // The special font while the current language is Chinese, Japanese or Korean and it was
  // found; usedFont otherwise. handwritten has no effect.
  static std::shared_ptr<engine::FontAsset> GetSpecialFont(
      std::shared_ptr<engine::FontAsset> usedFont, bool handwritten = false);
  static const std::shared_ptr<engine::FontAsset>& SpecialFont();

  // The resource "BuildLanguages", loaded by the set-up.
  static const LanguagePack& pack();

  // Null for a key that is not one of the ten.
  static std::optional<Language> FromKey(std::string_view key);
  static std::string_view KeyOf(Language language);
  static bool IsSpecialFontLanguage(Language language);

  // Forgets the set-up, the pack and the special font, as at the start of a run (tests).
  static void ResetForTests();

 private:
  static void EnsureSetUp();
};

}  // namespace game
