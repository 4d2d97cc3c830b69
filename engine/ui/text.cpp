/*
 * Holds a canvas text's string, font, size and alignment; each setter returns early when nothing
 * changes, and otherwise stores the value and marks the graphic dirty.
 */
#include "engine/ui/text.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

Text::Text() : font_(Font::GetDefault()) {}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  if (!font) {
    Debug::LogWarning("Text on '{0}': no font given; kept '{1}'", gameObject()->name(),
                      font_ ? font_->name : std::string("none"));
    return;
  }
  if (font == font_) return;
  font_ = std::move(font);
  // A new font dirties everything, where the other setters dirty only the vertices.
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 0 at size 1 dirties nothing.
  const int kept = size < 1 ? 1 : size;
  if (kept == fontSize_) return;
  fontSize_ = kept;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& /*vh*/) {}

}  // namespace engine
