/*
 * Resets the rotation in LateUpdate, after the turns made in Update.
 */
#include "effects/lights/level_bulb_reflection.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

void LevelBulbReflection::LateUpdate() { transform()->SetRotation(engine::Quaternion::identity); }

}  // namespace game
