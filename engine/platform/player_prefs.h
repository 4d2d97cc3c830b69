#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Small values that last across runs: ints, floats and strings by key, in one JSON file
// ("prefs.json") in the persistent data folder. The file is read when an engine first
// uses the preferences; a change goes to the disk at the end of its frame, off the frame
// through the file writer, and Save() and the engine's end write at once. A value of the
// other type reads as the default. A file that is no preferences (not JSON, not an
// object, over 1 MiB, unreadable) is moved aside once ("prefs.json.unreadable-N") with
// the error that tells why, before the defaults take its place.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  // A non-finite value is refused with an error: the file could not hold it.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file now; false when it could not be written (logged).
  static bool Save();
  static std::string filePath();

  using Value = std::variant<int, float, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;
  struct ParseReport {
    bool readable = false;              // the text was a preferences document
    std::vector<std::string> problems;  // what was skipped, and where
  };
  // Fills the table with every well-formed entry of the text; skips the rest.
  static ParseReport Parse(std::string_view text, Table& out);
  static std::string Serialize(const Table& table);
};

}  // namespace engine
