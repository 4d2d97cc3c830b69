#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Font;

// A plain 3D text: the string, its colour and font, kept as written; nothing is laid out.
class TextMesh : public Component {
 public:
  TextMesh();
  TextMesh(const TextMesh& other) = default;

  std::string text;
  Color color = Color::white;
  std::shared_ptr<Font> font;  // the built-in default at first
  int fontSize = 0;            // 0: the font's own size
  float characterSize = 1.0f;  // world units per font unit, relative
};

}  // namespace engine
