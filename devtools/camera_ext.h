#pragma once

namespace engine {
class Camera;
}

namespace game {

// Camera helpers.
class cameraExt {
 public:
  // The horizontal field of view in degrees from the vertical one and the aspect.
  static float hFov(const engine::Camera& camera);
};

}  // namespace game
