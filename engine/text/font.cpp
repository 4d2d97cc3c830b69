/*
 * Makes the default font on the first call and shares that one object afterwards.
 */
#include "engine/text/font.h"

namespace engine {

const std::shared_ptr<Font>& Font::GetDefault() {
  static const std::shared_ptr<Font> font = std::make_shared<Font>("Builtin Sans", 16);
  return font;
}

}  // namespace engine
