#pragma once

namespace engine {
class Scene;
}

namespace game {

// The developers' screen: the colour palette laid out on an overlay canvas, and the
// drawing kit's example in front of the main camera.
void BuildDevToolsScene(engine::Scene& scene);

}  // namespace game
