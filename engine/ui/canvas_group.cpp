/*
 * Climbs from an object to the root until an enabled group settles the answer.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (Transform* t = go->transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c.get());
      if (!group || !group->enabled()) continue;
      if (!group->interactable) return false;
      // Tested after interactable, so a group ignoring its parents still applies its own switch.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
