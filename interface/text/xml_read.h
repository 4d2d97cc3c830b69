#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// The table of localized lines, read once from the XML text asset "horvik_texts" on the
// first lookup and kept for the run: "allTexts/text" entries, the text ID in each entry's
// first attribute, one child element per language key holding the line.
class XmlRead {
 public:
  static constexpr std::string_view kResourceName = "horvik_texts";
  static constexpr std::string_view kNoText = "No text defined for that ID";
  static constexpr std::string_view kFallbackKey = "en";

  // One entry: its lines by language key.
  class Line {
   public:
    // False (and nothing changes) when the language already has a line: the first wins.
    bool Add(std::string_view language, std::string_view line);
    // The current language's line when it is not empty, else the "en" line; null when
    // neither applies.
    const std::string* Find() const;
    // As Find, "" when neither applies.
    std::string GetString() const;
    bool HasTranslationForCurrentLanguage() const;

    std::unordered_map<std::string, std::string> languageStrings;
  };

  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, Line, StringHash, std::equal_to<>>;

  // The localized line with its markup expanded; kNoText for an empty ID, an unknown ID
  // or an entry with neither a current-language nor an "en" line.
  static std::string GetText(std::string_view ID);
  // The same into `into`, whose storage is reused: a text set again allocates nothing.
  static void GetText(std::string_view ID, std::string& into);
  // The table holds the ID with a non-empty line in the current language; false before
  // the table is loaded.
  static bool DoesLineExistForCurrentLanguage(std::string_view ID);
  // The markup of one line: "#r", "#l", "#c" become alignment tags, " #n #n " and " #n "
  // line breaks (CR LF), the clock face U+1F551 the whole minutes played.
  static std::string Parse(std::string_view text);
  static void Parse(std::string_view text, std::string& into);

  // Reads the resource into a fresh table (published before reading, so a failed read
  // leaves it empty for the run). Called by GetText.
  static void LoadXML();
  // Replaces the table with one read from this text, as LoadXML would (tests, fuzzing).
  static void LoadFromText(std::string_view xml, std::string_view sourceName = kResourceName);
  // Null until loaded.
  static const Table* lines();
  // Forgets the table, as at the start of a run.
  static void Unload();
};

}  // namespace game
