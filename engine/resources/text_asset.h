#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A text or binary file from assets/, or text made by code: the raw bytes and the text
// (the bytes as UTF-8, a leading byte-order mark left out).
class TextAsset {
 public:
  TextAsset(std::string name, std::vector<std::uint8_t> bytes);
  TextAsset(std::string name, std::string text);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::string text_;
};

}  // namespace engine
