#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

// Writes the trace: one JSON object per line with the kind, frame and game time.
class TraceWriter {
 public:
  // "-" writes to standard output. Returns false when the file can't be opened.
  bool Open(const std::string& target);
  void Close();
  ~TraceWriter() { Close(); }
  void Write(std::string_view kind, const nlohmann::json& fields);
  std::size_t lines() const { return lines_; }

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
  std::size_t lines_ = 0;
};

}  // namespace app
