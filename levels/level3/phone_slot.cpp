#include "levels/level3/phone_slot.h"

#include <string_view>

#include "engine/core/transform.h"
#include "engine/text/typeset_base.h"

namespace game {

using namespace engine;

void PhoneSlot::SetSymbol(char symbol) {
  if (defaultPos == Vector3::zero) defaultPos = transform()->localPosition();
  if (TypesetBase* t = text.get()) t->SetText(std::string_view(&symbol, 1));
  // The star and the hash sit high in the font: drawn lower to line up with the digits.
  const float down = symbol == '*' ? 0.39f : symbol == '#' ? 0.06f : 0.0f;
  transform()->SetLocalPosition(defaultPos + Vector3::down * down);
}

void PhoneSlot::Clear() {
  if (TypesetBase* t = text.get()) t->SetText("");
}

}  // namespace game
