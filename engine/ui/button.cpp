/*
 * Checks on each press whether the button may be clicked; a refused press returns false without
 * invoking onClick.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine
