/*
 * Holds the current language as a key string in the player preferences and translates between
 * keys, Language values and button names. The first query runs EnsureSetUp, which loads the pack
 * and settles the stored choice; later queries read the preference again. The pack and the special
 * font live in one shared State. SetLanguage writes the key and reloads the font, while SetXML_Key
 * writes the key alone and leaves the font as it was.
 */
#include "interface/text/language_set.h"

#include <cassert>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/text/font_asset.h"
#include "interface/text/language_pack.h"

namespace game {
namespace {

using engine::Debug;
using engine::PlayerPrefs;

struct State {
  bool setUp = false;
  // Set while EnsureSetUp runs. Its SetLanguage call comes back to it through LoadSpecialFont,
  // GetLanguage and XML_Key, and would recurse without end if this flag did not stop it.
  bool settingUp = false;
  std::shared_ptr<LanguagePack> pack;
  // Null until LoadSpecialFont has run, for languages that need no special font, and when the
  // resource was not found.
  std::shared_ptr<engine::FontAsset> specialFont;
};
State& state() {
  static State s;
  return s;
}

// Each result is a key of lkn, so FromKey finds it. System languages without a case here start in
// English.
std::string_view KeyFromSystemLanguage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Catalan:
    case SystemLanguage::Spanish:
      return "sp";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return "chi";
    case SystemLanguage::Danish:
      return "dk";
    case SystemLanguage::French:
      return "fra";
    case SystemLanguage::German:
      return "ger";
    case SystemLanguage::Japanese:
      return "jp";
    case SystemLanguage::Korean:
      return "kor";
    case SystemLanguage::Portuguese:
      return "bra";
    default:
      return "en";  // Swedish too: a first start never picks Swedish
  }
}

// Enough of a damaged key to recognise it in the log.
std::string_view Shown(std::string_view key) { return key.substr(0, 32); }

}  // namespace

// KeyOf uses the enum value as the index, so the rows must stand in the enum's order. The three
// maps below are filled from this table.
const std::array<LanguageSet::LKN, kLanguageCount> LanguageSet::lkn = {{
    {Language::English, "en", "English"},
    {Language::Danish, "dk", "Dansk"},
    {Language::Svenska, "swe", "Svenska"},
    {Language::German, "ger", "Deutsch"},
    {Language::French, "fra", "Français"},
    {Language::Chinese, "chi", "简体中文"},
    {Language::Japanese, "jp", "日本語"},
    {Language::Korean, "kor", "한국어"},
    {Language::Spanish, "sp", "Español"},
    {Language::BrazilianPortuguese, "bra", "Português (Brasil)"},
}};

const std::map<Language, std::string_view> LanguageSet::lang_key = [] {
  std::map<Language, std::string_view> m;
  for (const LKN& row : lkn) m.emplace(row.language, row.key);
  return m;
}();

const std::map<std::string_view, Language, std::less<>> LanguageSet::key_lang = [] {
  std::map<std::string_view, Language, std::less<>> m;
  for (const LKN& row : lkn) m.emplace(row.key, row.language);
  return m;
}();

const std::map<Language, std::string_view> LanguageSet::Name = [] {
  std::map<Language, std::string_view> m;
  for (const LKN& row : lkn) m.emplace(row.language, row.name);
  return m;
}();

std::optional<Language> LanguageSet::FromKey(std::string_view key) {
  for (const LKN& row : lkn) {
    if (row.key == key) return row.language;
  }
  return std::nullopt;
}

std::string_view LanguageSet::KeyOf(Language language) {
  const auto i = static_cast<std::size_t>(language);
  assert(i < lkn.size());
  // The assert stops a debug build; with asserts off, a value out of range gets the first row's
  // key, "en".
  return i < lkn.size() ? lkn[i].key : lkn[0].key;
}

bool LanguageSet::IsSpecialFontLanguage(Language language) {
  return language == Language::Chinese || language == Language::Japanese ||
         language == Language::Korean;
}

void LanguageSet::EnsureSetUp() {
  State& s = state();
  if (s.setUp || s.settingUp) return;
  s.settingUp = true;
  // Loaded before anything below, since the fallback needs the pack's first language.
  s.pack = LanguagePack::Load();
  // A first start takes the system language; a choice the build does not offer (or a
  // stored key that is no language at all) gives way to the build's first language.
  const std::string stored = PlayerPrefs::GetString(kPrefKey);
  std::optional<Language> current =
      stored.empty() ? FromKey(KeyFromSystemLanguage(engine::Application::systemLanguage()))
                     : FromKey(stored);
  if (!stored.empty() && !current) {
    Debug::LogWarning("LanguageSet: stored language '{0}' is not a language of the game",
                      Shown(stored));
  }
  // An offered choice is kept and no font is loaded here; XmlRead calls LoadSpecialFont once its
  // table is filled.
  if (current && s.pack->Offers(*current)) {
    if (stored.empty()) PlayerPrefs::SetString(kPrefKey, KeyOf(*current));
  } else {
    // front() is valid because a pack from Load is never empty. This also stores the key and loads
    // the font.
    SetLanguage(s.pack->languages.front());
  }
  s.settingUp = false;
  s.setUp = true;
}

std::string LanguageSet::XML_Key() {
  EnsureSetUp();
  std::string key = PlayerPrefs::GetString(kPrefKey);
  // The usual way out. The rest handles a preference that was emptied or overwritten after the
  // set-up, and stores the replacement so that the next query passes here.
  if (!key.empty() && FromKey(key)) return key;
  if (key.empty()) {
    key = std::string(KeyFromSystemLanguage(engine::Application::systemLanguage()));
  } else {
    // Written behind our back (a damaged preferences file, a test): not offered.
    Debug::LogWarning("LanguageSet: stored language '{0}' is not a language of the game",
                      Shown(key));
    key = std::string(KeyOf(pack().languages.front()));
  }
  PlayerPrefs::SetString(kPrefKey, key);
  return key;
}

void LanguageSet::SetXML_Key(std::string_view key) { PlayerPrefs::SetString(kPrefKey, key); }

Language LanguageSet::GetLanguage() {
  return FromKey(XML_Key()).value_or(Language::English);  // XML_Key gives one of the ten
}

void LanguageSet::SetLanguage(Language language) {
  // An enum variable can hold any byte value, so the range is checked before KeyOf would turn a
  // bad one into English.
  if (static_cast<std::size_t>(language) >= lkn.size()) {
    Debug::LogError("LanguageSet: {0} is not a language", static_cast<int>(language));
    return;
  }
  SetXML_Key(KeyOf(language));
  LoadSpecialFont();
}

void LanguageSet::LoadSpecialFont() {
  State& s = state();
  // Our reference goes first, so that the unload below can free the old font before the next one
  // is loaded, provided no text still holds it.
  s.specialFont = nullptr;
  engine::Resources::UnloadUnusedAssets();
  const Language language = GetLanguage();
  if (language == Language::Chinese) {
    s.specialFont = engine::Resources::Load<engine::FontAsset>("Chinese");
  } else if (language == Language::Japanese) {
    s.specialFont = engine::Resources::Load<engine::FontAsset>("Japanese");
  } else if (language == Language::Korean) {
    s.specialFont = engine::Resources::Load<engine::FontAsset>("Korean");
  }
  engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<engine::FontAsset> LanguageSet::GetSpecialFont(
    std::shared_ptr<engine::FontAsset> usedFont, bool /*handwritten*/) {
  // The language is asked first, so a font still held from an earlier language is not handed to
  // one that needs none.
  if (!IsSpecialFontLanguage(GetLanguage())) return usedFont;
  // A missing font resource keeps the text's own font rather than leaving it without one.
  return state().specialFont ? state().specialFont : usedFont;
}

// The reference is to the shared slot, which the next LoadSpecialFont overwrites; copy the pointer
// to keep the font.
const std::shared_ptr<engine::FontAsset>& LanguageSet::SpecialFont() {
  EnsureSetUp();
  return state().specialFont;
}

// The reference lasts until ResetForTests drops the pack.
const LanguagePack& LanguageSet::pack() {
  EnsureSetUp();
  return *state().pack;
}

// The stored preference stays, so the next set-up finds the same key unless the test clears it.
void LanguageSet::ResetForTests() { state() = State{}; }

}  // namespace game
