// Feeds arbitrary bytes to the sound bank loader, then looks every entry up again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/aurix_bank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::AurixBank bank;
  engine::AurixBank::Parse(std::string_view(reinterpret_cast<const char*>(data), size), bank);
  for (const auto& e : bank.events()) {
    if (bank.FindEvent(e.id) == nullptr) __builtin_trap();
  }
  for (const auto& g : bank.stateGroups()) {
    for (engine::AurixId v : g.valueIds) {
      if (!bank.FindStateGroup(g.id)->Has(v)) __builtin_trap();
    }
  }
  for (const auto& p : bank.parameters()) {
    if (bank.FindParameter(p.id) == nullptr) __builtin_trap();
  }
  return 0;
}
