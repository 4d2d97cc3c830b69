#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/warn_once.h"
#include "framework/save/ordered_table.h"

namespace game {

// Keeps the player's progress in one scrambled 1024-byte file ("savegame.hvk" in the
// persistent data folder): binds every progress static to a key, copies them into two
// ordered tables and writes those; a load copies them back and clears the transient
// flags that could leave a new game blocked. Main thread only; the file itself is
// written off the frame by the engine's file writer, and a load waits for it.
//
// A file on disk that is not a save the game reads whole is never lost: the load that
// finds it warns once, naming it and what is wrong, and keeps its bytes beside it
// ("savegame.hvk.unreadable-N") before anything can replace it.
class SaveSystem {
 public:
  static constexpr std::size_t kFileSize = 1024;
  static constexpr const char* kFileName = "savegame.hvk";

  static inline int CurrentLevel = 0;         // 0-based level reached; key "Level"
  static inline bool IsBrenna = false;        // the saved game's sister, key "Brenna"
  static inline bool DemoMode = false;        // every title start resets the save
  static inline bool Resetting = false;       // the last load was a reset; kept until the next
  static inline bool LoadedFromFile = false;  // a load has run in this process

  // Reads the file (emptied first when reset) into the tables, copies every key into
  // its static and sets the transient statics.
  static void Load(bool reset);
  // Copies every bound static into its key and rewrites the file; does nothing until a
  // game was started or resumed from the title (MainMenu::Load).
  static void Save();
  static bool FoundSaveGame();
  // Developer aids: replace the save file's bytes, or copy them out.
  static void CopySaveFrom(std::string_view path);
  static void CopySaveTo(std::string_view path);

  // The stored value, or the default when the key is missing or the load is a reset.
  static bool GetBool(std::string_view key, bool defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetBool(std::string_view key, bool value);
  static void SetInt(std::string_view key, int value);

  static bool LoadFromFile();
  static void SaveToFile();
  static void EnsureInitialized();
  // (byte + i) mod 256 when up, (byte - i) mod 256 otherwise, for i below length.
  static void MixBytes(std::span<std::uint8_t> bytes, int length, bool up);

  // Fills the tables from an unscrambled buffer. Never reads outside it: a count, key
  // or value that runs past the end, or a key that is not UTF-8, ends the reading there
  // and keeps what was read before; a repeated key keeps its last value.
  static void ReadTables(std::span<const std::uint8_t> plain);
  // The same reading into the caller's tables, touching no static: for tools that look
  // at a save file beside a running game.
  static void ReadTables(std::span<const std::uint8_t> plain, OrderedTable<bool>& bools,
                         OrderedTable<std::int32_t>& ints);
  // Writes the two tables unscrambled into out (the file's layout); returns the bytes
  // used. The tables must fit: every known key always does.
  static std::size_t WriteTables(const OrderedTable<bool>& bools,
                                 const OrderedTable<std::int32_t>& ints,
                                 std::span<std::uint8_t> out);

  // What a key of the save holds: one of the bound flags, a number, or not a key of ours.
  enum class KeyKind { Unknown, Bool, Int };
  static KeyKind KindOfKey(std::string_view key);
  // Every key the game saves, in the order Save sets them.
  static std::vector<std::string_view> KnownKeys();
  // Waits until the saves handed to the writer are on the disk (or have failed, which is
  // logged once per cause).
  static void WaitForWrites();
  // The newest save's file bytes while its write is still on its way to the disk, else
  // null (the file holds the newest save).
  static const std::vector<std::uint8_t>* UnwrittenSave();

  static const OrderedTable<bool>& saveBools() { return bools_; }
  static const OrderedTable<std::int32_t>& saveInts() { return ints_; }
  static const std::array<std::uint8_t, kFileSize>& saveBytes() { return bytes_; }
  static const std::string& DefaultSaveLocation() { return defaultSaveLocation_; }
  static const std::string& saveFile() { return saveFile_; }

 private:
  static void WriteEmptyFile();
  // Drops foreign keys until the tables fit the buffer; known keys always fit.
  static void DropForeignKeysThatDoNotFit();

  static inline OrderedTable<bool> bools_;
  static inline OrderedTable<std::int32_t> ints_;
  static inline std::array<std::uint8_t, kFileSize> bytes_{};
  static inline std::string defaultSaveLocation_;
  static inline std::string saveFile_;
  static inline WarnOnce warnedOverflow_;
};

}  // namespace game
