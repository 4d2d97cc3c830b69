#pragma once

namespace engine {
class Scene;
}

namespace game {

// The developer toggles on a small stage: the debug canvas (F8) with its buttons, the
// effects they switch on the effect camera, two blend-mode lights, the scenery the
// scenery buttons look for ("HillsAndEdges", "HillsAndEdges02", "Mist ", "Rain"), a
// blend-mode button, the keys object, the free camera, a quick-select list of the
// scenery and a blank space.
void BuildDevTogglesScene(engine::Scene& scene);

}  // namespace game
