/*
 * Shows a sprite item when a release lands on the own collider, listening to Controll's taps only
 * while enabled. Unlike ClickAndShowComplexUIItem it keeps no record of the press, so the release
 * counts wherever the press began.
 */
#include "interface/click_and_show_ui_item.h"

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "interface/ui_item_display_item.h"

namespace game {

using namespace engine;

void ClickAndShowUIItem::Awake() {
  if (!coll) coll = GetComponent<Collider>();
  if (!uiItem) uiItem = GetComponent<UIItemDisplay::Item>();
  if (!coll || !uiItem) {
    Debug::LogWarning("ClickAndShowUIItem '{0}': no {1}; taps show nothing", gameObject()->name(),
                      !coll ? "collider" : "item");
  }
}

void ClickAndShowUIItem::OnEnable() {
  Controll::onTappedCollider.Add(this,
                                 [this](Collider* c, bool start) { OnTappedCollider(c, start); });
}

void ClickAndShowUIItem::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClickAndShowUIItem::OnTappedCollider(Collider* collider, bool tapStart) {
  // The null test is needed on its own: a null collider would otherwise equal an empty coll and
  // show the item.
  if (tapStart || !collider || collider != coll.get()) return;
  if (UIItemDisplay::Item* it = uiItem.get()) UIItemDisplay::Show(it);
}

}  // namespace game
