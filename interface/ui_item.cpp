/*
 * Joins the state of the full-screen display and the local anchor into two queries, and fades
 * world objects against the item.
 */
#include "interface/ui_item.h"

#include "engine/math/mathf.h"
#include "interface/local_ui_anchor.h"
#include "interface/ui_item_display.h"

namespace game {

bool UIItem::AnyItemVisible() { return UIItemDisplay::IsVisible || LocalUIAnchor::ItemVisible; }

bool UIItem::SwipingAllowed() {
  return !LocalUIAnchor::ItemVisible && UIItemDisplay::AllowsSwiping();
}

void UIItem::FadeWorldObjects(float vis) const {
  // At vis 0.1 the objects are at 0.6.
  hideThis.SetVisibility(1.0f - engine::Mathf::Clamp01(4.0f * vis));
}

}  // namespace game
