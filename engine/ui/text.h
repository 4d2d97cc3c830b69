#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A plain canvas text: the string is shown as written (rich tags included), in a font
// that defaults to the built-in one. Glyphs are not laid out; the text is state.
class Text : public Graphic {
 public:
  Text();
  Text(const Text& other) = default;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const std::shared_ptr<Font>& font() const { return font_; }
  // A null font logs and keeps the current one.
  void SetFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  // Kept at 1 or more.
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing = 1.0f;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
