/*
 * Turns JSON text into a value, or an error message with an offset, scanning the bracket depth
 * before the parser sees the text.
 */
#include "engine/platform/json_text.h"

namespace engine {

namespace {
// Counts brackets outside strings; where is the bracket that went past the limit.
bool NestingWithin(std::string_view text, int maxDepth, std::size_t& where) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" doesn't end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[" stops at the third bracket, where = 2.
      if (++depth > maxDepth) {
        where = i;
        return false;
      }
    } else if (c == ']' || c == '}') {
      // Unmatched closers can take this below zero; the parser rejects such text afterwards.
      --depth;
    }
  }
  return true;
}
}  // namespace

JsonReadResult ReadJsonText(std::string_view text, int maxDepth) {
  JsonReadResult r;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t where = 0;
  if (!NestingWithin(text, maxDepth, where)) {
    r.error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    r.offset = where;
    return r;
  }
  try {
    r.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // Caught ahead of its base, std::exception, which has no byte position to report.
    r.error = e.what();
    r.offset = e.byte;
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  return r;
}

}  // namespace engine
