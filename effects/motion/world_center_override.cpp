/*
 * Awake and Update share one routine that copies the root's position into a global shader vector.
 */
#include "effects/motion/world_center_override.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"

namespace game {

using namespace engine;

void WorldCenterOverride::SetWorldCenter() {
  const Transform* root = worldRoot.get();
  if (!root) {
    warned_.Warn("WorldCenterOverride on {0}: no world root set; the centre is left as it is",
                 gameObject()->name());
    return;
  }
  const Vector3 p = root->position();
  Shader::SetGlobalVector(WorldCenter, Vector4(p.x, p.y, p.z, 0));
}

// Publishing here gives shaders the centre before the first Update.
void WorldCenterOverride::Awake() { SetWorldCenter(); }

// Repeated each frame so that a moving root is followed.
void WorldCenterOverride::Update() { SetWorldCenter(); }

}  // namespace game
