#pragma once

#include <memory>
#include <string>

namespace engine {

// A font of the plain texts (canvas Text, 3D TextMesh): a name and its size; nothing is
// rasterized.
class Font {
 public:
  explicit Font(std::string name_, int fontSize_ = 16)
      : name(std::move(name_)), fontSize(fontSize_) {}

  std::string name;
  int fontSize;  // points the font was made at

  // The engine's built-in default font, "Builtin Sans"; one for the run.
  static const std::shared_ptr<Font>& GetDefault();
};

}  // namespace engine
