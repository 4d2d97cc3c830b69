/*
 * Swings the part about its z axis on a two-second cycle while active, its ping-pong phase shaped
 * by Swing and scaled to degrees.
 */
#include "levels/level3/gear_twitch.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

float GearTwitch::Swing(float p, bool smooth) {
  const float a = Mathf::Abs(p);
  // At p = 0.5 the smooth curve gives 0.75 and the other 0.25; the sign is put back below.
  const float shape = smooth ? 1 - (1 - a) * (1 - a) : p * p;
  return shape * Mathf::Sign(p);
}

void GearTwitch::Awake() { currentMulti = multi; }

void GearTwitch::Update() {
  if (!activeAnim) return;
  const float dt = Time::deltaTime();
  time += dt;
  const float p = Mathf::Lerp(-1, 1, Mathf::PingPong(time + offset, 1));
  // Eases toward a changed multi, so the swing's width does not jump.
  currentMulti = Mathf::Lerp(currentMulti, multi, dt);
  transform()->SetLocalRotation(Quaternion::AngleAxis(
      Swing(p, smooth) * range * currentMulti + angleOffset, Vector3::forward));
}

void GearTwitch::EnableAnim(bool active) {
  time = 0;
  activeAnim = active;
}

}  // namespace game
