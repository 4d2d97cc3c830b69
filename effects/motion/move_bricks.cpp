/*
 * Keeps x and z from Start and derives y from the camera's height each frame.
 */
#include "effects/motion/move_bricks.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

using namespace engine;

void MoveBricks::Start() {
  const Vector3 own = transform()->position();
  xPos = own.x;
  zPos = own.z;
  if (!camera) {
    Debug::LogWarning("MoveBricks on {0}: no camera set; it stays where it is",
                      gameObject()->name());
  }
}

void MoveBricks::Update() {
  const GameObject* cam = camera.get();
  if (!cam) return;
  yCam = cam->transform()->position().y;
  // With offset 2 and the camera at height 10, y is -2 - 10.1 = -12.1.
  yPos = -offset - 1.01f * yCam;
  transform()->SetPosition({xPos, yPos, zPos});
}

}  // namespace game
