#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The result of reading a JSON file that content or a player may have damaged.
struct JsonReadResult {
  std::optional<nlohmann::json> value;  // empty when the text could not be read at all
  std::string error;                    // what went wrong, for the log
  std::size_t offset = 0;               // byte offset of the error
};

// Parses without throwing. A leading UTF-8 byte-order mark is skipped, and texts nested
// deeper than maxDepth are refused before parsing so damaged input can't exhaust the
// stack.
JsonReadResult ReadJsonText(std::string_view text, int maxDepth = 32);

}  // namespace engine
