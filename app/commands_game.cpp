#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/ordered_table.h"
#include "framework/save/save_system.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace app {

namespace {

using Words = std::vector<std::string>;
using game::SaveSystem;
using KeyKind = SaveSystem::KeyKind;

std::string SaveFilePath() {
  return engine::Path::Combine(engine::Application::persistentDataPath(), SaveSystem::kFileName);
}

// A key of the save and a value of its kind; false with the reason otherwise.
bool ParseSaveValue(const std::string& key, const std::string& value, KeyKind& kind, bool& flag,
                    std::int32_t& number, std::string& error) {
  kind = SaveSystem::KindOfKey(key);
  switch (kind) {
    case KeyKind::Unknown:
      error = Quote(key) + " is not a key of the save file (like Brenna, Level, 01.Entered)";
      return false;
    case KeyKind::Bool:
      if (value != "true" && value != "false") {
        error = "the save key " + Quote(key) + " takes true or false, not " + Quote(value);
        return false;
      }
      flag = value == "true";
      return true;
    case KeyKind::Int: {
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        error = "the save key " + Quote(key) + " takes a whole number, not " + Quote(value);
        return false;
      }
      return true;
    }
  }
  return false;
}

// Writes a whole save file of the given keys, as the game writes one, where the game
// looks for it. The running game's own tables are not touched: its next load reads it.
class SaveFileStep final : public ScriptStep {
 public:
  SaveFileStep(game::OrderedTable<bool> bools, game::OrderedTable<std::int32_t> ints)
      : bools_(std::move(bools)), ints_(std::move(ints)) {}
  Result Tick(ScriptRun&) override {
    std::array<std::uint8_t, SaveSystem::kFileSize> bytes{};
    const std::size_t used = SaveSystem::WriteTables(bools_, ints_, bytes);
    SaveSystem::MixBytes(bytes, static_cast<int>(used), true);
    const std::string path = SaveFilePath();
    SaveSystem::WaitForWrites();  // no save of the game's may land after it
    if (!engine::File::WriteAllBytes(path, bytes)) {
      engine::Debug::LogError("savefile: can't write {0}", path);
      return Result::Fail;
    }
    return Result::Done;
  }

 private:
  game::OrderedTable<bool> bools_;
  game::OrderedTable<std::int32_t> ints_;
};

// Holds when the save file in the data folder is exactly that many bytes long.
class ExpectSaveBytes final : public ExpectStep {
 public:
  ExpectSaveBytes(std::size_t bytes, Duration within) : ExpectStep(within), bytes_(bytes) {}
  bool Holds(ScriptRun&) override {
    const std::vector<std::uint8_t>* newest = SaveSystem::UnwrittenSave();
    if (newest && newest->size() != bytes_) return false;  // not yet: no wait for the disk
    SaveSystem::WaitForWrites();                           // the game's newest save, on the disk
    std::optional<std::vector<std::uint8_t>> file = engine::File::ReadAllBytes(SaveFilePath());
    return file && file->size() == bytes_;
  }

 private:
  std::size_t bytes_;
};

// Holds when the save file in the data folder holds the key with that value (or, for a
// number read "at least", that value or more); a missing file or key never holds.
class ExpectSave final : public ExpectStep {
  struct ReadSave {
    std::vector<std::uint8_t> file;
    game::OrderedTable<bool> bools;
    game::OrderedTable<std::int32_t> ints;
  };

  // The tables of the file's bytes. A check waiting for a save reads the same file frame
  // after frame, so the last file read is kept with its tables and only new bytes are read
  // again.
  static const ReadSave& Read(std::span<const std::uint8_t> file) {
    static ReadSave last;
    static bool read = false;
    if (read && std::ranges::equal(file, last.file)) return last;
    // As the game reads it: at most the file's size, the rest zeros, all of it unmixed.
    std::array<std::uint8_t, SaveSystem::kFileSize> bytes{};
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    SaveSystem::MixBytes(bytes, static_cast<int>(bytes.size()), false);
    last.bools = {};
    last.ints = {};
    SaveSystem::ReadTables(bytes, last.bools, last.ints);
    last.file.assign(file.begin(), file.end());
    read = true;
    return last;
  }

 public:
  ExpectSave(std::string key, KeyKind kind, bool flag, std::int32_t number, bool atLeast,
             Duration within)
      : ExpectStep(within),
        key_(std::move(key)),
        kind_(kind),
        flag_(flag),
        number_(number),
        atLeast_(atLeast) {}
  bool Holds(ScriptRun&) override {
    // While the newest save is on its way to the disk, a check it does not pass fails for
    // this frame without waiting for the disk's sync; one it passes is read from the disk.
    if (const std::vector<std::uint8_t>* newest = SaveSystem::UnwrittenSave()) {
      if (!HoldsIn(Read(*newest))) return false;
    }
    SaveSystem::WaitForWrites();
    std::optional<std::vector<std::uint8_t>> file = engine::File::ReadAllBytes(SaveFilePath());
    if (!file) return false;
    return HoldsIn(Read(*file));
  }

 private:
  bool HoldsIn(const ReadSave& save) const {
    if (kind_ == KeyKind::Bool) {
      const bool* v = save.bools.Find(key_);
      return v && *v == flag_;
    }
    const std::int32_t* v = save.ints.Find(key_);
    return v && (atLeast_ ? *v >= number_ : *v == number_);
  }

  std::string key_;
  KeyKind kind_;
  bool flag_;
  std::int32_t number_;
  bool atLeast_;
};

class ExpectRoom final : public ExpectStep {
 public:
  ExpectRoom(game::Room::Name room, Duration within) : ExpectStep(within), room_(room) {}
  bool Holds(ScriptRun&) override { return game::RoomManager::ActiveRoom() == room_; }

 private:
  game::Room::Name room_;
};

// The chapter text on screen, by its text ID, from its first letter until it has faded.
class ExpectChapter final : public ExpectStep {
 public:
  ExpectChapter(std::string id, Duration within) : ExpectStep(within), id_(std::move(id)) {}
  bool Holds(ScriptRun&) override {
    if (!game::ChapterTextAnim::Animating) return false;
    game::ChapterTextAnim* chapter = game::ChapterTextAnim::Inst();
    game::XmlText* text = chapter ? chapter->xmlText.get() : nullptr;
    return text && text->ID == id_;
  }

 private:
  std::string id_;
};

std::optional<game::Room::Name> RoomNamed(std::string_view spelling) {
  for (int i = 0; i <= static_cast<int>(game::Room::Name::ExitToIntro); ++i) {
    const auto name = static_cast<game::Room::Name>(i);
    if (game::Room::ToString(name) == spelling) return name;
  }
  return std::nullopt;
}

}  // namespace

void RegisterGameCommands() {
  ScriptCommands::Register(
      "savefile", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 2) {
          error = "'savefile' takes KEY=VALUE pairs, like Brenna=true Level=1";
          return nullptr;
        }
        game::OrderedTable<bool> bools;
        game::OrderedTable<std::int32_t> ints;
        for (std::size_t i = 1; i < w.size(); ++i) {
          const std::size_t eq = w[i].find('=');
          if (eq == std::string::npos || eq == 0) {
            error = "'savefile' takes KEY=VALUE pairs, not " + Quote(w[i]);
            return nullptr;
          }
          const std::string key = w[i].substr(0, eq);
          KeyKind kind;
          bool flag = false;
          std::int32_t number = 0;
          if (!ParseSaveValue(key, w[i].substr(eq + 1), kind, flag, number, error)) return nullptr;
          if (kind == KeyKind::Bool) {
            bools.Set(key, flag);
          } else {
            ints.Set(key, number);
          }
        }
        return std::make_unique<SaveFileStep>(std::move(bools), std::move(ints));
      });
  ScriptCommands::RegisterExpect(
      "save", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 4) {
          error = "'expect save' takes a save key and its value";
          return nullptr;
        }
        // "expect save Time at least 180": a count that only grows, like the seconds played.
        const bool atLeast = w.size() >= 6 && w[3] == "at" && w[4] == "least";
        const std::size_t valueAt = atLeast ? 5 : 3;
        if (atLeast && SaveSystem::KindOfKey(w[2]) == KeyKind::Bool) {
          error = "'at least' takes a save key of a whole number, not " + Quote(w[2]);
          return nullptr;
        }
        KeyKind kind;
        bool flag = false;
        std::int32_t number = 0;
        if (!ParseSaveValue(w[2], w[valueAt], kind, flag, number, error)) return nullptr;
        Duration d;
        if (!ParseWithin(w, valueAt + 1, d, error)) return nullptr;
        return std::make_unique<ExpectSave>(w[2], kind, flag, number, atLeast, d);
      });
  ScriptCommands::RegisterExpect(
      "savebytes", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        double bytes = 0;
        if (w.size() < 3 || !ParseDouble(w[2], bytes) || bytes < 0 || bytes > 1 << 20 ||
            bytes != static_cast<double>(static_cast<std::size_t>(bytes))) {
          error = "'expect savebytes' takes the save file's length in bytes, like 1024";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 3, d, error)) return nullptr;
        return std::make_unique<ExpectSaveBytes>(static_cast<std::size_t>(bytes), d);
      });
  ScriptCommands::RegisterExpect(
      "room", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 3) {
          error = "'expect room' takes a room name, like _01_Hub or PreIntro";
          return nullptr;
        }
        std::optional<game::Room::Name> room = RoomNamed(w[2]);
        if (!room) {
          error = Quote(w[2]) + " is not a room name (like _01_Hub, PreIntro, EndText)";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 3, d, error)) return nullptr;
        return std::make_unique<ExpectRoom>(*room, d);
      });
  ScriptCommands::RegisterExpect(
      "chapter", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 3 || w[2].empty()) {
          error = "'expect chapter' takes the text ID of a chapter text, like Before_Intro";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 3, d, error)) return nullptr;
        return std::make_unique<ExpectChapter>(w[2], d);
      });
}

}  // namespace app
