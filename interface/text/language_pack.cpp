/*
 * Turns the JSON description of the offered languages into a pack that can be used without further
 * checks. Load fetches the text and hands it to Parse, which drops bad entries one by one and
 * replaces only the unusable part. Whatever the input, a pack built here has at least one
 * language, none twice, and a row length from 1 to 10. LanguageSet relies on this when it takes
 * the first language.
 */
#include "interface/text/language_pack.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/debug.h"
#include "engine/platform/json_text.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

using engine::Debug;

// The enum names as the resource writes them, in the table's order.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "English", "Danish",   "Svenska", "German",  "French",
    "Chinese", "Japanese", "Korean",  "Spanish", "BrazilianPortuguese"};

// The match is exact, case included. The index found becomes the enum value ("German" at 3 gives
// Language::German), so kNames must keep the enum's order.
std::optional<Language> FromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace

int LanguagePack::RowCount() const {
  const int n = static_cast<int>(languages.size());
  // The field is public and may hold 0, which must not reach the division.
  const int row = std::max(rowLength, 1);
  // Adding row - 1 rounds up: 10 languages in rows of 4 give 13 / 4 = 3.
  return (n + row - 1) / row;
}

bool LanguagePack::Offers(Language language) const {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

LanguagePack LanguagePack::All() {
  LanguagePack pack;
  for (int i = 0; i < kLanguageCount; ++i) pack.languages.push_back(static_cast<Language>(i));
  pack.rowLength = kDefaultRowLength;
  return pack;
}

LanguagePack LanguagePack::Parse(std::string_view json, std::string_view sourceName) {
  LanguagePack pack;
  engine::JsonReadResult read = engine::ReadJsonText(json);
  if (!read.value || !read.value->is_object()) {
    Debug::LogWarning("{0}: not a language pack ({1} at byte {2}); offering all languages",
                      sourceName, read.value ? "not an object" : read.error, read.offset);
    return All();
  }
  const nlohmann::json& root = *read.value;

  if (auto it = root.find("languages"); it != root.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      std::optional<Language> language;
      // get_ref throws on a value that is not a string, so the type is tested first.
      if (entry.is_string()) language = FromName(entry.get_ref<const std::string&>());
      if (!language) {
        Debug::LogWarning("{0}: '{1}' is not a language; skipped", sourceName,
                          entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      } else if (pack.Offers(*language)) {
        Debug::LogWarning("{0}: {1} is listed twice; kept once", sourceName,
                          kNames[static_cast<std::size_t>(*language)]);
      } else {
        pack.languages.push_back(*language);
      }
    }
  }
  if (pack.languages.empty()) {
    Debug::LogWarning("{0}: no languages listed; offering all languages", sourceName);
    // Only the list is replaced; a valid rowLength in the same text still counts below.
    pack.languages = All().languages;
  }

  auto row = root.find("rowLength");
  // The range is tested before narrowing to int: 4294967301 would otherwise turn into 5 and pass.
  if (row != root.end() && row->is_number_integer() && row->get<long long>() >= 1 &&
      row->get<long long>() <= kLanguageCount) {
    pack.rowLength = static_cast<int>(row->get<long long>());
  } else {
    Debug::LogWarning("{0}: rowLength missing or not 1 to {1}; using {2}", sourceName,
                      kLanguageCount, kDefaultRowLength);
    pack.rowLength = kDefaultRowLength;
  }
  return pack;
}

std::shared_ptr<LanguagePack> LanguagePack::Load(std::string_view resourceName) {
  std::shared_ptr<engine::TextAsset> asset =
      engine::Resources::Load<engine::TextAsset>(resourceName);
  if (!asset) {
    Debug::LogWarning("{0}: language pack missing; offering all languages", resourceName);
    return std::make_shared<LanguagePack>(All());
  }
  return std::make_shared<LanguagePack>(Parse(asset->text(), resourceName));
}

}  // namespace game
