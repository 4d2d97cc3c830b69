/*
 * Writes a localized line into whichever text component the object carries. SetText drives it all:
 * GetID picks the ID, GetTextComponents looks for the component until one is found, XmlRead
 * supplies the line and LanguageSet the font. The component's own font is remembered once, so that
 * a later change of language can return to it.
 */
#include "interface/text/xml_text.h"

#include "engine/text/font_asset.h"
#include "engine/text/text_mesh.h"
#include "engine/text/typeset.h"
#include "engine/text/typeset_ui.h"
#include "engine/ui/text.h"
#include "framework/core/sister_set.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"

namespace game {

void XmlText::OnEnable() { SetText(); }

const std::string& XmlText::GetID() const {
  if (!sisters) return ID;
  return SisterSet::Brenna() ? brennaID : isoldeID;
}

void XmlText::GetTextComponents() {
  // Each kind found overrides the one before: the rich texts win over the plain ones.
  text = GetComponent<engine::Text>();
  if (text) textType_ = type::Text;
  textMesh = GetComponent<engine::TextMesh>();
  if (textMesh) textType_ = type::TextMesh;
  typeset = GetComponent<engine::Typeset>();
  if (engine::Typeset* t = typeset.get()) {
    textType_ = type::Typeset;
    // Read before SetText first applies a font; afterwards font() could return a special font, and
    // the own one would be lost.
    defaultFont_ = currentFont_ = t->font();
  }
  typesetUI = GetComponent<engine::TypesetUI>();
  if (engine::TypesetUI* t = typesetUI.get()) {
    textType_ = type::TypesetUI;
    defaultFont_ = currentFont_ = t->font();
  }
}

void XmlText::SetText() {
  const std::string& id = GetID();
  if (id.empty()) return;
  if (textType_ == type::None) GetTextComponents();

  // Must come before the query below: GetText loads the table, and without a table the query
  // answers false.
  XmlRead::GetText(id, CurrentString);
  // A line that falls back to English keeps the component's own font in every language.
  std::shared_ptr<engine::FontAsset> font = defaultFont_;
  if (XmlRead::DoesLineExistForCurrentLanguage(id))
    font = LanguageSet::GetSpecialFont(defaultFont_, handwritten);
  currentFont_ = font;

  switch (textType_) {
    case type::Text:
      if (engine::Text* t = text.get()) t->SetText(CurrentString);
      break;
    case type::TextMesh:
      if (engine::TextMesh* t = textMesh.get()) t->text = CurrentString;
      break;
    case type::Typeset:
      if (engine::Typeset* t = typeset.get()) {
        // A null font leaves the component with the one it has.
        if (font) t->SetFont(font);
        t->SetText(CurrentString);
      }
      break;
    case type::TypesetUI:
      if (engine::TypesetUI* t = typesetUI.get()) {
        if (font) t->SetFont(font);
        t->SetText(CurrentString);
      }
      break;
    case type::None:
      break;
  }
}

}  // namespace game
