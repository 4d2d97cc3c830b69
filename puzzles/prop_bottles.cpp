/*
 * Shows one sister's set of bottles, hides the other's and numbers the labels of the shown set.
 * Labels take the fixed numbers by index until the table runs out.
 */
#include "puzzles/prop_bottles.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/text/typeset_base.h"
#include "framework/core/sister_set.h"

namespace game {

using namespace engine;

void PropBottles::Awake() {
  const bool first = SisterSet::Brenna();
  if (GameObject* b = brenna.get()) b->SetActive(first);
  if (GameObject* i = isolde.get()) i->SetActive(!first);
  GameObject* shown = first ? brenna.get() : isolde.get();
  if (!shown) {
    Debug::LogWarning("PropBottles on {0}: no bottles for this sister", gameObject()->name());
    return;
  }
  std::size_t i = 0;
  for (TypesetBase* label : shown->GetComponentsInChildren<TypesetBase>()) {
    // The integer Range leaves out its upper bound, so the 1 is added to let kRandomMax itself be
    // drawn.
    const int number = i < defaultPlaythroughs.size() ? defaultPlaythroughs[i]
                                                      : Random::Range(kRandomMin, kRandomMax + 1);
    label->SetText(std::to_string(number));
    ++i;
  }
}

}  // namespace game
