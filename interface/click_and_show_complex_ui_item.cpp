/*
 * Shows a complex item once a press and the following release both land on the own collider. While
 * enabled, the component listens to Controll's collider taps; a press records whether it hit, and
 * the release acts on that record and clears it.
 */
#include "interface/click_and_show_complex_ui_item.h"

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "interface/complex_ui_item.h"

namespace game {

using namespace engine;

void ClickAndShowComplexUIItem::Awake() {
  if (!coll) coll = GetComponent<Collider>();
  if (!item) item = GetComponent<UIItemDisplay::Complex_UIItem>();
  if (!coll || !item) {
    Debug::LogWarning("ClickAndShowComplexUIItem '{0}': no {1}; taps show nothing",
                      gameObject()->name(), !coll ? "collider" : "item");
  }
}

void ClickAndShowComplexUIItem::OnEnable() {
  Controll::onTappedCollider.Add(this,
                                 [this](Collider* c, bool start) { OnTappedCollider(c, start); });
}

void ClickAndShowComplexUIItem::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A press left pending here would let a release after re-enabling show the item without a new
  // press.
  startedClickOnItem = false;
}

void ClickAndShowComplexUIItem::OnTappedCollider(Collider* collider, bool tapStart) {
  const bool mine = collider && collider == coll.get();
  if (tapStart) {
    startedClickOnItem = mine;
    return;
  }
  if (!mine) {
    startedClickOnItem = false;
    return;
  }
  // A press that began elsewhere and is released over this collider ends here.
  if (!startedClickOnItem) return;
  startedClickOnItem = false;
  if (UIItemDisplay::Complex_UIItem* it = item.get()) UIItemDisplay::Show(it);
}

}  // namespace game
