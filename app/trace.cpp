/*
 * Stamps each event with the engine's clock and writes it as a line of JSON. Write does nothing
 * until Open succeeds, and owned_ keeps Close from closing standard output.
 */
#include "app/trace.h"

#include "engine/core/time.h"

namespace app {

bool TraceWriter::Open(const std::string& target) {
  Close();
  if (target == "-") {
    out_ = stdout;
    owned_ = false;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  owned_ = out_ != nullptr;
  return out_ != nullptr;
}

void TraceWriter::Close() {
  if (out_ && owned_) std::fclose(out_);
  out_ = nullptr;
  owned_ = false;
}

void TraceWriter::Write(std::string_view kind, const nlohmann::json& fields) {
  if (!out_) return;
  nlohmann::json line = {{"kind", kind},
                         {"frame", engine::Time::frameCount()},
                         {"time", engine::Time::timeAsDouble()}};
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  // Invalid UTF-8 becomes replacement characters here; the default handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fprintf(out_, "%s\n", text.c_str());
  ++lines_;
}

}  // namespace app
