// Feeds arbitrary text tables to the text table's loader, then looks every ID it kept up
// again. The first byte picks the current language (one of the ten, or a stored key that
// is none of them); the rest is the resource. Whatever the input, loading ends, every
// kept entry has an ID and only language keys, and a lookup answers its line or the
// no-text line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"

namespace {

using game::LanguageSet;
using game::XmlRead;

std::unique_ptr<engine::Engine>& TheEngine() {
  static std::unique_ptr<engine::Engine> engine;
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // The preferences file goes to a scratch folder, never the player's.
  char dir[] = "/tmp/clockworld-fuzz-text-XXXXXX";
  if (!mkdtemp(dir)) std::abort();
  setenv("CLOCKWORLD_DATA_DIR", dir, 1);
  TheEngine() = std::make_unique<engine::Engine>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Debug::ClearEntries();
  if (size == 0) return 0;
  const std::size_t pick = data[0] % (LanguageSet::lkn.size() + 1);
  engine::PlayerPrefs::SetString(
      "GameLanguage", pick < LanguageSet::lkn.size() ? LanguageSet::lkn[pick].key : "zz");
  const std::string_view xml(reinterpret_cast<const char*>(data + 1), size - 1);

  XmlRead::LoadFromText(xml, "fuzz_texts");
  const XmlRead::Table* table = XmlRead::lines();
  if (!table) __builtin_trap();
  if (!LanguageSet::FromKey(LanguageSet::XML_Key())) __builtin_trap();

  std::size_t total = 0;
  for (const auto& [id, line] : *table) {
    if (id.empty()) __builtin_trap();
    for (const auto& [key, text] : line.languageStrings) {
      if (!LanguageSet::FromKey(key)) __builtin_trap();
    }
    const std::string shown = XmlRead::GetText(id);
    const std::string* raw = line.Find();
    if (raw ? shown != XmlRead::Parse(*raw) : shown != XmlRead::kNoText) __builtin_trap();
    if (XmlRead::DoesLineExistForCurrentLanguage(id) != line.HasTranslationForCurrentLanguage())
      __builtin_trap();
    total += shown.size();
  }
  if (XmlRead::GetText("") != XmlRead::kNoText) __builtin_trap();
  total += XmlRead::Parse(xml.substr(0, 256)).size();
  // Keeps the walk from being optimised away.
  asm volatile("" : : "r"(total) : "memory");
  return 0;
}
