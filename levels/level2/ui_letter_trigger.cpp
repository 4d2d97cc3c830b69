/*
 * Swaps a closed letter for an opened one, on waking if the key flag is already set, otherwise
 * through the callback of the view that a press opens. Presses are heard only between OnEnable and
 * OnDisable.
 */
#include "levels/level2/ui_letter_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "interface/complex_ui_item.h"
#include "levels/level2/clock_shop_opening.h"

namespace game {

using namespace engine;

void UI_LetterTrigger::SwapLetters() {
  if (GameObject* c = closed.get()) c->SetActive(false);
  if (GameObject* o = open.get()) o->SetActive(true);
}

void UI_LetterTrigger::Awake() {
  if (ClockShopOpening::HasSecretKey) SwapLetters();
}

void UI_LetterTrigger::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    if (!tapStart || !collider || collider != coll.get()) return;
    // The callback checks a Ref, so it swaps nothing if the trigger is gone by then.
    const Ref<UI_LetterTrigger> self(this);
    UIItemDisplay::Show(item.get(), nullptr, [self] {
      if (UI_LetterTrigger* t = self.get()) t->SwapLetters();
    });
  });
}

void UI_LetterTrigger::OnDisable() { Controll::onTappedCollider.Remove(this); }

}  // namespace game
