#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class FontAsset;
class Text;
class TextMesh;
class Typeset;
class TypesetUI;
}  // namespace engine

namespace game {

// Puts the localized line of its text ID into the text component of its object each time
// it is enabled, with the special font of Chinese, Japanese or Korean where the current
// language has the line.
class XmlText : public engine::Component {
 public:
  enum class type : std::uint8_t { None = 0, Text = 1, TextMesh = 2, Typeset = 3, TypesetUI = 4 };

  bool sisters = false;  // the ID depends on the device's sister
  std::string ID;
  std::string brennaID;
  std::string isoldeID;
  std::string CurrentString;  // the line fetched last

  engine::Ref<engine::Text> text;
  engine::Ref<engine::TextMesh> textMesh;
  engine::Ref<engine::Typeset> typeset;
  engine::Ref<engine::TypesetUI> typesetUI;
  bool handwritten = false;  // passed on to the special-font query

  void OnEnable() override;

  void SetText();
  void GetTextComponents();
  const std::string& GetID() const;
  bool FoundTextComponent() const { return textType_ != type::None; }
  type textType() const { return textType_; }
  const std::shared_ptr<engine::FontAsset>& defaultFont() const { return defaultFont_; }
  const std::shared_ptr<engine::FontAsset>& currentFont() const { return currentFont_; }

 private:
  type textType_ = type::None;
  std::shared_ptr<engine::FontAsset> defaultFont_;  // the rich text's own font when found
  std::shared_ptr<engine::FontAsset> currentFont_;  // applied last
};

}  // namespace game
