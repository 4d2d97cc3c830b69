#pragma once

namespace engine {
class Scene;
}

namespace game {

// The makers' helpers and test scripts on one stage: the hub placer with its hills, paths
// and marker, the landscape export's markers, the sound prototype, the sound check, the
// turning, hinge, slinky, fog, sphere, door and wave tests, and a puffy peanut to grab.
void BuildEditorHelpersScene(engine::Scene& scene);

}  // namespace game
