/*
 * Derives the text from the stored bytes in both constructors, so the two differ by at most a
 * leading mark.
 */
#include "engine/resources/text_asset.h"

namespace engine {

namespace {
// The bytes EF BB BF 41 give "A"; shorter input is kept whole.
std::string WithoutBom(const std::vector<std::uint8_t>& bytes) {
  std::size_t skip =
      bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}
}  // namespace

// text_ reads the member bytes_, so bytes_ must stay declared before it.
TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), text_(WithoutBom(bytes_)) {}

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), bytes_(text.begin(), text.end()), text_(WithoutBom(bytes_)) {}

}  // namespace engine
