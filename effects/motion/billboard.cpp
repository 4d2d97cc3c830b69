#include "effects/motion/billboard.h"

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

// Without a main camera (a scene between cameras) it keeps its last facing.
void Billboard::LateUpdate() {
  if (engine::Camera* cam = engine::Camera::main()) {
    transform()->LookAt(cam->transform()->position(), engine::Vector3::up);
  }
}

}  // namespace game
