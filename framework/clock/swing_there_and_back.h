#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Turns target's Euler angles (in its parent's space when local, else in the world)
// linearly from `from` to `to` over `seconds` and back again the same way; the small
// shake of a lid or a clock that is touched. Ends early when target goes.
engine::Routine SwingThereAndBack(engine::Ref<engine::Transform> target, engine::Vector3 from,
                                  engine::Vector3 to, float seconds, bool local);

}  // namespace game
