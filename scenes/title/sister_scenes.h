#pragma once

namespace engine {
class Scene;
}

namespace game {

// "VornBrenna" and "VarnIsolde": the scenes the sister loads ask for. Each shows the end
// texts of a demo build on the sister's own backdrop, then the restart screen.
void BuildVornBrennaScene(engine::Scene& scene);
void BuildVarnIsoldeScene(engine::Scene& scene);

}  // namespace game
