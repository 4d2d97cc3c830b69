/*
 * Refreshes a stored angle from the camera each frame; without a camera the last value stays.
 */
#include "devtools/hfov_test.h"

#include "devtools/camera_ext.h"
#include "engine/camera/camera.h"

namespace game {

void HFOVTest::Update() {
  if (engine::Camera* c = cam.get()) hfov = cameraExt::hFov(*c);
}

}  // namespace game
