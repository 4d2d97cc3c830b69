#include "interface/text/xml_read.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/xml/xml_document.h"
#include "framework/save/time_counter.h"
#include "interface/text/language_set.h"

namespace game {
namespace {

using engine::Debug;

// Far above the whole table (about a megabyte); a bigger file is not our text table.
constexpr std::size_t kMaxResourceBytes = 32u << 20;
// Problems logged one by one per load; the rest are counted in one line, so a damaged
// file cannot flood the log.
constexpr int kMaxLoggedProblems = 20;

// Enough of a damaged ID or key to recognise it in the log.
std::string_view Shown(std::string_view s) { return s.substr(0, 64); }

std::optional<XmlRead::Table>& Storage() {
  static std::optional<XmlRead::Table> table;
  return table;
}

// In place, left to right, never into what it put in: a string that held the result
// once has the room for it again.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t pos = s.find(from); pos != std::string::npos;
       pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
}

class ProblemLog {
 public:
  explicit ProblemLog(std::string_view source) : source_(source) {}
  ~ProblemLog() {
    if (count_ > kMaxLoggedProblems) {
      Debug::LogWarning("{0}: {1} more problems not listed", source_, count_ - kMaxLoggedProblems);
    }
  }
  template <typename... Args>
  void Warn(std::string_view format, const Args&... args) {
    if (++count_ > kMaxLoggedProblems) return;
    Debug::LogWarning("{0}: {1}", source_, Debug::Format(format, args...));
  }

 private:
  std::string source_;
  int count_ = 0;
};

void Fill(XmlRead::Table& table, std::string_view xml, std::string_view sourceName) {
  if (xml.size() > kMaxResourceBytes) {
    Debug::LogError("{0}: {1} bytes is too big for the text table; no texts loaded", sourceName,
                    xml.size());
    return;
  }
  engine::XmlDocument doc;
  // A document that cannot be read is logged once, with where, by the parser; nothing
  // of it is used, so no half table is shown.
  if (!doc.LoadXml(xml, sourceName)) return;

  ProblemLog problems(sourceName);
  const std::vector<engine::XmlNode> entries = doc.SelectNodes("allTexts/text");
  if (entries.empty()) problems.Warn("no allTexts/text entries");
  std::size_t index = 0;
  for (const engine::XmlNode& entry : entries) {
    ++index;
    std::optional<engine::XmlAttribute> id = entry.firstAttribute();
    if (!id || id->value.empty()) {
      problems.Warn("text entry {0} has no ID; skipped", index);
      continue;
    }
    auto [it, added] = table.try_emplace(id->value);
    if (!added) {
      problems.Warn("text ID '{0}' is defined again (entry {1}); the first is kept",
                    Shown(id->value), index);
      continue;
    }
    XmlRead::Line& line = it->second;
    bool repeated = false;
    for (const engine::XmlNode& child : entry.children()) {
      const std::string key = child.name();
      if (!LanguageSet::FromKey(key)) {
        problems.Warn("text ID '{0}' has a line in '{1}', which is not a language; skipped",
                      Shown(id->value), Shown(key));
        continue;
      }
      if (!line.Add(key, child.innerText())) repeated = true;
    }
    if (repeated) {
      problems.Warn("text ID '{0}' repeats a language; the first line of each is kept",
                    Shown(id->value));
    }
  }
}

}  // namespace

bool XmlRead::Line::Add(std::string_view language, std::string_view line) {
  return languageStrings.try_emplace(std::string(language), line).second;
}

const std::string* XmlRead::Line::Find() const {
  if (auto it = languageStrings.find(LanguageSet::XML_Key());
      it != languageStrings.end() && !it->second.empty()) {
    return &it->second;
  }
  // An empty "en" line is still the line: it shows as an empty text.
  if (auto it = languageStrings.find(std::string(kFallbackKey)); it != languageStrings.end())
    return &it->second;
  return nullptr;
}

std::string XmlRead::Line::GetString() const {
  const std::string* line = Find();
  return line ? *line : std::string();
}

bool XmlRead::Line::HasTranslationForCurrentLanguage() const {
  auto it = languageStrings.find(LanguageSet::XML_Key());
  return it != languageStrings.end() && !it->second.empty();
}

std::string XmlRead::GetText(std::string_view ID) {
  std::string text;
  GetText(ID, text);
  return text;
}

void XmlRead::GetText(std::string_view ID, std::string& into) {
  if (ID.empty()) {
    into.assign(kNoText);
    return;
  }
  if (!Storage()) LoadXML();
  auto it = Storage()->find(ID);
  const std::string* line = it == Storage()->end() ? nullptr : it->second.Find();
  if (!line) {
    into.assign(kNoText);
    return;
  }
  Parse(*line, into);
}

bool XmlRead::DoesLineExistForCurrentLanguage(std::string_view ID) {
  if (!Storage()) return false;
  auto it = Storage()->find(ID);
  return it != Storage()->end() && it->second.HasTranslationForCurrentLanguage();
}

std::string XmlRead::Parse(std::string_view text) {
  std::string s;
  Parse(text, s);
  return s;
}

void XmlRead::Parse(std::string_view text, std::string& s) {
  s.assign(text);
  ReplaceAll(s, "#r", "<align=\"right\">");
  ReplaceAll(s, "#l", "<align=\"left\">");
  ReplaceAll(s, "#c", "<align=\"center\">");
  ReplaceAll(s, " #n #n ", "\r\n\r\n");
  ReplaceAll(s, " #n ", "\r\n");
  // U+1F551, the clock face two o'clock.
  if (s.find("\xF0\x9F\x95\x91") != std::string::npos)
    ReplaceAll(s, "\xF0\x9F\x95\x91", TimeCounter::GetMinutes());
}

void XmlRead::LoadXML() {
  // Published before reading: a read that fails leaves an empty table, never retried.
  Storage().emplace();
  std::shared_ptr<engine::TextAsset> asset =
      engine::Resources::Load<engine::TextAsset>(kResourceName);
  if (!asset) {
    Debug::LogError("{0}: text table missing; every text reads \"{1}\"", kResourceName, kNoText);
  } else {
    Fill(*Storage(), asset->text(), kResourceName);
  }
  LanguageSet::LoadSpecialFont();
}

void XmlRead::LoadFromText(std::string_view xml, std::string_view sourceName) {
  Storage().emplace();
  Fill(*Storage(), xml, sourceName);
  LanguageSet::LoadSpecialFont();
}

const XmlRead::Table* XmlRead::lines() { return Storage() ? &*Storage() : nullptr; }

void XmlRead::Unload() { Storage().reset(); }

}  // namespace game
