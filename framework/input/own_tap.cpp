/*
 * Pairs a press on a caller's collider with its release while holding no state of its own: Press
 * fills the caller's flag and position, and Released consumes them.
 */
#include "framework/input/own_tap.h"

#include "engine/input/input.h"
#include "framework/input/controll.h"

namespace game::OwnTap {

bool Press(engine::Collider* tapped, bool tapStart, const engine::Collider* own, bool& isActive,
           engine::Vector3& mouseDownPosition) {
  if (!tapStart || isActive || tapped == nullptr || tapped != own) return false;
  isActive = true;
  mouseDownPosition = Controll::PointerPosition();
  return true;
}

bool Released(bool& isActive, const engine::Vector3& mouseDownPosition, float pixels) {
  if (!isActive || !engine::Input::GetMouseButtonUp(0)) return false;
  // Cleared before the distance is judged, so a release too far away also ends the press.
  isActive = false;
  return !Controll::FingerMoved(mouseDownPosition, pixels);
}

}  // namespace game::OwnTap
