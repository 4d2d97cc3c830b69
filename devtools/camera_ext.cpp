/*
 * Converts a camera's vertical viewing angle to the horizontal one.
 */
#include "devtools/camera_ext.h"

#include <cmath>

#include "engine/camera/camera.h"

namespace game {

float cameraExt::hFov(const engine::Camera& camera) {
  const float vertical = camera.fieldOfView() * 0.017453292f;
  // 60 degrees at 16:9 gives about 91.5.
  return 2 * std::atan(camera.aspect() * std::tan(vertical / 2)) * 57.29578f;
}

}  // namespace game
