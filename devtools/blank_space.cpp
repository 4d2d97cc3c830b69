/*
 * Deactivates the component's own object from inside its enable callback.
 */
#include "devtools/blank_space.h"

#include "engine/core/game_object.h"

namespace game {

void BlankSpace::OnEnable() { gameObject()->SetActive(false); }

}  // namespace game
