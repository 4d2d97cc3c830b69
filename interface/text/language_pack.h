#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "interface/text/language.h"

namespace game {

// The languages a build offers, in the order of the language screen, and the screen's
// buttons per row. Read from the JSON text asset "BuildLanguages":
//   {"languages": ["English", "German", ...], "rowLength": 5}
// Bad content logs with the resource name and falls back: unknown or repeated entries are
// skipped, no usable entry gives all ten, a missing or non-positive row length gives 5.
class LanguagePack {
 public:
  static constexpr std::string_view kResourceName = "BuildLanguages";
  static constexpr int kDefaultRowLength = 5;

  std::vector<Language> languages;    // at least one
  int rowLength = kDefaultRowLength;  // at least 1

  // languages / rowLength, rounded up.
  int RowCount() const;
  bool Offers(Language language) const;

  // All ten in the table's order, in rows of five.
  static LanguagePack All();
  static LanguagePack Parse(std::string_view json, std::string_view sourceName);
  // The resource; a missing one logs and gives All().
  static std::shared_ptr<LanguagePack> Load(std::string_view resourceName = kResourceName);
};

}  // namespace game
