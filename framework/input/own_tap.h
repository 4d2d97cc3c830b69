#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace game {

// A tap that a component judges itself, whatever the input service made of the press:
// the press must start on the component's own collider while no press of it is held,
// and the release must come near the press. The caller keeps the state in its own
// isActive and mouseDownPosition fields.
namespace OwnTap {

// From an onTappedCollider handler: takes the press (and the pointer's position) when it
// starts on `own`; true when taken.
bool Press(engine::Collider* tapped, bool tapStart, const engine::Collider* own, bool& isActive,
           engine::Vector3& mouseDownPosition);

// Every frame: in the frame the primary button goes up after a taken press, clears
// isActive and tells whether the pointer is still less than `pixels` from the press.
bool Released(bool& isActive, const engine::Vector3& mouseDownPosition, float pixels);

}  // namespace OwnTap

}  // namespace game
