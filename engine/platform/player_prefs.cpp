/*
 * Keeps a typed key-value table in memory for the running engine and mirrors it to one JSON file.
 * Every access goes through Store(), which loads the file on the first call, so no caller sees an
 * unloaded table. Setters and deletes change the table and mark it dirty; the end-of-frame hook
 * turns that mark into a queued write, while Save() and the store's destructor write directly.
 * Parse and Serialize are the two ends of the file format and need no engine, so a change to one
 * must be matched in the other.
 */
#include "engine/platform/player_prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/json_text.h"
#include "engine/platform/path.h"

namespace engine {

namespace {

// Serialize writes this number; Parse reports a different one but still reads the entries it
// understands.
constexpr int kFormat = 1;

// Bigger than any preferences the game writes by far: a file this size is not ours.
constexpr std::uint64_t kMaxFileBytes = 1u << 20;

// Failed writes, once per cause until a write succeeds.
std::vector<std::string>& FailedWrites() {
  static std::vector<std::string> causes;
  return causes;
}

// An empty reason means the write succeeded. It clears the list, so a cause that comes back after
// a success is logged again.
void ReportWrite(const std::string& path, const std::string& reason) {
  std::vector<std::string>& causes = FailedWrites();
  if (reason.empty()) {
    causes.clear();
    return;
  }
  if (std::find(causes.begin(), causes.end(), reason) != causes.end()) return;
  causes.push_back(reason);
  Debug::LogError("PlayerPrefs: can't write '{0}': {1}", path, reason);
}

struct PrefsStore final : EngineService {
  PlayerPrefs::Table table;
  std::string path;
  bool loaded = false;
  // Set by changes to the table, and cleared when they are handed to the writer or when a direct
  // write succeeds.
  bool dirty = false;
  bool leaveAlone = false;  // a file that is no preferences could not be kept aside
  int hook = 0;

  // A change is on its way to the disk at the end of its frame, so a run that ends
  // without quitting keeps it; a slider dragged over many frames writes at most once a
  // frame, and the writer keeps only the newest of those.
  PrefsStore() {
    FileWriter::AttachToEngine();
    // The callback captures this, so the hook must be removed before the store is gone.
    hook = Engine::Get().AddHook(Engine::Phase::EndOfFrame, [this] {
      if (dirty) WriteSoon();
    });
  }

  ~PrefsStore() override {
    // Engine shutdown is the application quitting: keep what was set, on the disk.
    Engine::Get().RemoveHook(hook);
    // Written here and now: the engine's services are going, the writer's hooks with them.
    if (dirty) Write();
  }

  void Load() {
    if (loaded) return;
    // Set before the work starts, so a load that fails is not tried again on each later access.
    loaded = true;
    path = Path::Combine(Application::persistentDataPath(), "prefs.json");
    File::RemoveLeftoverTemps(path);
    if (File::IsOtherThanFile(path)) {
      Debug::LogError("PlayerPrefs: '{0}' is not a regular file; starting with no preferences",
                      path);
      return;
    }
    if (!File::Exists(path)) return;
    std::string why;
    std::optional<FileReader> reader = FileReader::Open(path, &why);
    std::optional<std::string> text;
    // The length is checked before the buffer is allocated, so an oversized file costs no memory.
    if (reader && reader->length() > kMaxFileBytes) {
      why = "too large (" + std::to_string(reader->length()) + " bytes, at most " +
            std::to_string(kMaxFileBytes) + ")";
    } else if (reader) {
      text.emplace(static_cast<std::size_t>(reader->length()), '\0');
      // An empty file skips the read and goes on to Parse as empty text. A short read drops the
      // text, which sends it down the same path as a file that would not open.
      if (!text->empty() &&
          reader->Read(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text->data()),
                                               text->size())) != text->size()) {
        text.reset();
        why = "it could not be read to the end";
      }
    }
    // Closed before KeepAside, so this reader does not hold the file open while it is being moved.
    if (reader) reader->Close();
    std::vector<std::string> problems;
    if (text) {
      PlayerPrefs::ParseReport report = PlayerPrefs::Parse(*text, table);
      problems = std::move(report.problems);
      if (report.readable) {
        // A readable document with bad entries stays where it is. Only the accepted entries are in
        // the table, and the table is what later writes store.
        for (const std::string& p : problems) Debug::LogError("PlayerPrefs: {0}: {1}", path, p);
        return;
      }
    } else {
      problems.push_back(why + "; starting with no preferences");
    }
    // Not preferences at all: the bytes go aside before the defaults take the file's place.
    std::string keepWhy;
    const std::string kept = File::KeepAside(path, ".unreadable", File::Aside::Move, &keepWhy);
    // What could not be kept is not written over either.
    leaveAlone = kept.empty();
    const std::string where = kept.empty() ? "; it could not be moved aside (" + keepWhy +
                                                 "), so preferences are not stored in this run"
                                           : "; kept as '" + kept + "'";
    for (const std::string& p : problems)
      Debug::LogError("PlayerPrefs: {0}: {1}{2}", path, p, where);
  }

  // Called by the end-of-frame hook. The mark is cleared even when the file is to be left alone,
  // or the hook would come back here every frame. The result arrives through the callback, which
  // holds its own copy of the path and so does not depend on this store.
  void WriteSoon() {
    dirty = false;
    if (leaveAlone) return;
    const std::string text = PlayerPrefs::Serialize(table);
    FileWriter::Write(path,
                      std::span<const std::uint8_t>(
                          reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                      [p = path](const std::string& reason) { ReportWrite(p, reason); });
  }

  // Writes whether or not anything changed, and waits for the result. On failure the dirty mark is
  // left as it was, so a pending change is tried again at the end of the frame.
  bool Write() {
    if (leaveAlone) return false;
    // After any write still on its way, so this one is the newest.
    FileWriter::Flush();
    const std::string text = PlayerPrefs::Serialize(table);
    const std::string reason =
        File::Write(path, std::span<const std::uint8_t>(
                              reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ReportWrite(path, reason);
    if (reason.empty()) dirty = false;
    return reason.empty();
  }
};

// The way in for every keyed call. Returns null, after logging, when no engine runs; callers then
// fall back to a default or do nothing.
PrefsStore* Store() {
  if (!Engine::Exists()) {
    Debug::LogError("PlayerPrefs: no engine is running");
    return nullptr;
  }
  PrefsStore& s = Engine::Get().Service<PrefsStore>();
  s.Load();
  return &s;
}

// A missing key and a value of another type both give null, which is how the getters come to
// return their default. The pointer leads into the table, so it must be read before the entry is
// changed or erased.
template <typename T>
const T* Find(std::string_view key) {
  PrefsStore* s = Store();
  if (!s) return nullptr;
  auto it = s->table.find(key);
  return it == s->table.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, PlayerPrefs::Value value) {
  PrefsStore* s = Store();
  if (!s) return;
  // The table's transparent comparison lets a string_view be looked up without building a string;
  // one is built only for a new key.
  auto it = s->table.find(key);
  if (it == s->table.end()) {
    s->table.emplace(std::string(key), std::move(value));
  } else {
    // The whole variant is replaced, so setting a float over an int changes the entry's type as
    // well.
    it->second = std::move(value);
  }
  s->dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  // The JSON library writes NaN and infinity as null, which Parse would then skip as no number.
  if (!std::isfinite(value)) {
    Debug::LogError("PlayerPrefs: '{0}' can't store the non-finite value {1}", key, value);
    return;
  }
  Put(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  PrefsStore* s = Store();
  // True for a value of any type, so a key can exist while a getter of another type still returns
  // its default.
  return s && s->table.find(key) != s->table.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsStore* s = Store();
  if (!s) return;
  auto it = s->table.find(key);
  // Deleting an absent key changes nothing, so it causes no write.
  if (it == s->table.end()) return;
  s->table.erase(it);
  s->dirty = true;
}

void PlayerPrefs::DeleteAll() {
  PrefsStore* s = Store();
  if (!s) return;
  s->table.clear();
  s->dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsStore* s = Store();
  return s && s->Write();
}

std::string PlayerPrefs::filePath() {
  // The path is set during loading, so even this query goes through Store().
  PrefsStore* s = Store();
  return s ? s->path : std::string();
}

// Adds to the table without clearing it: keys in the text overwrite those already in it, and
// others stay. When readable comes back false, the table has not been touched.
PlayerPrefs::ParseReport PlayerPrefs::Parse(std::string_view text, Table& out) {
  ParseReport report;
  JsonReadResult doc = ReadJsonText(text);
  if (!doc.value) {
    report.problems.push_back("not JSON (at byte " + std::to_string(doc.offset) +
                              "): " + doc.error + "; starting with no preferences");
    return report;
  }
  const nlohmann::json& root = *doc.value;
  // The order matters: on a const object, operator[] with a missing key is undefined, so
  // contains() must come first.
  if (!root.is_object() || !root.contains("prefs") || !root["prefs"].is_object()) {
    report.problems.push_back("no \"prefs\" object; starting with no preferences");
    return report;
  }
  report.readable = true;
  if (root.contains("format") && root["format"] != kFormat) {
    report.problems.push_back("format " + root["format"].dump() + " is not " +
                              std::to_string(kFormat) + "; reading what matches");
  }
  for (const auto& item : root["prefs"].items()) {
    const std::string& key = item.key();
    const nlohmann::json& entry = item.value();
    auto skip = [&](const char* why) {
      report.problems.push_back("entry '" + key + "' skipped: " + why);
    };
    // Exactly one member is required so that begin() below is the whole entry; {"int": 1, "float":
    // 2} is skipped as ambiguous.
    if (!entry.is_object() || entry.size() != 1) {
      skip("expected one of {\"int\": n}, {\"float\": x}, {\"string\": s}");
      continue;
    }
    auto it = entry.begin();
    const nlohmann::json& v = it.value();
    if (it.key() == "int") {
      bool fits = false;
      std::int64_t n = 0;
      // Unsigned is tested first because the library's is_number_integer() is true for unsigned
      // numbers too, and a huge one would not survive the conversion to int64. 3000000000 is
      // compared here with 2147483647 and skipped; -5 takes the second branch; 1.0 is a float and
      // takes neither, so fits stays false.
      if (v.is_number_unsigned()) {
        fits =
            v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        n = fits ? static_cast<std::int64_t>(v.get<std::uint64_t>()) : 0;
      } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
        fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
      }
      if (!fits) {
        skip("\"int\" is not a 32-bit whole number");
        continue;
      }
      out.insert_or_assign(key, static_cast<int>(n));
    } else if (it.key() == "float") {
      // NaN stands in for a non-number, so one test refuses both. The range test is needed before
      // narrowing: 1e39 is finite as a double but beyond the largest float, about 3.4e38.
      double d = v.is_number() ? v.get<double>() : std::nan("");
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        skip("\"float\" is not a finite number");
        continue;
      }
      out.insert_or_assign(key, static_cast<float>(d));
    } else if (it.key() == "string") {
      if (!v.is_string()) {
        skip("\"string\" is not a string");
        continue;
      }
      out.insert_or_assign(key, v.get<std::string>());
    } else {
      skip("unknown value type");
    }
  }
  return report;
}

// Each value is wrapped in an object naming its type, such as {"volume": {"float": 0.5}}, so that
// a float holding a whole number does not come back as an int.
std::string PlayerPrefs::Serialize(const Table& table) {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : table) {
    if (const int* i = std::get_if<int>(&value)) {
      prefs[key] = {{"int", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      prefs[key] = {{"float", *f}};
    } else {
      prefs[key] = {{"string", std::get<std::string>(value)}};
    }
  }
  nlohmann::json root = {{"format", kFormat}, {"prefs", std::move(prefs)}};
  // Invalid UTF-8 in a stored string is replaced rather than failing the whole file.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
