// Feeds arbitrary bytes to the XML reader and walks what it read the way the text table
// does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Debug::ClearEntries();
  engine::XmlDocument doc;
  doc.LoadXml(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  std::size_t total = 0;
  for (const engine::XmlNode& entry : doc.SelectNodes("allTexts/text")) {
    if (auto id = entry.firstAttribute()) total += id->value.size();
    for (const engine::XmlNode& line : entry.children()) {
      total += line.name().size() + line.innerText().size();
    }
  }
  total += doc.documentElement().innerText().size();
  for (const auto& a : doc.documentElement().attributes()) total += a.value.size();
  // Keeps the walk from being optimised away.
  asm volatile("" : : "r"(total) : "memory");
  return 0;
}
