#pragma once

namespace engine {
class Scene;
}

namespace game {

// The test and trailer cameras on one stage: the trailer camera on its clock (Space),
// the raven chase camera behind "Raven_Puppet", the tower camera, the editor's turning
// camera, the swinging camtest and the horizontal field-of-view read-out.
void BuildTestCamerasScene(engine::Scene& scene);

// The test character walked by the movement axes, followed by its own camera (Space,
// Y, X, Z).
void BuildVesnaCamTestScene(engine::Scene& scene);

}  // namespace game
