/*
 * Turns the part about its z axis while active, adding speed times multi degrees a second;
 * switching it either way restarts the angle at zero.
 */
#include "levels/level3/gear_turn.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void GearTurn::Update() {
  if (!activeAnim) return;
  time += Time::deltaTime() * speed * multi;
  transform()->SetLocalRotation(Quaternion::AngleAxis(time, Vector3::forward));
}

void GearTurn::EnableAnim(bool active) {
  time = 0;
  activeAnim = active;
}

}  // namespace game
