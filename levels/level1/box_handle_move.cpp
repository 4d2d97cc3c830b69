/*
 * Draws the clock's minute angle in LateUpdate, after the frame's Update calls have had their
 * chance to change it.
 */
#include "levels/level1/box_handle_move.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

float BoxHandleMove::Handle::DrawnAngle(float angle) const {
  if (divisions <= 0) return angle;
  const float step = 360.0f / static_cast<float>(divisions);
  const float whole = Mathf::Floor(angle / step);
  const float rest = std::fmod(angle, step);
  // Easing twice sharpens the jump: with 4 divisions, 112.5 is a quarter into the second step,
  // which shrinks to about 0.066, so 95.9 is drawn.
  return step * whole + Mathf::SmoothStep(0, step, Mathf::SmoothStep(0, 1, rest / step));
}

void BoxHandleMove::Handle::SetTime(float angle) const {
  if (Transform* t = transform.get()) t->SetLocalEulerAngles({0, 0, -DrawnAngle(angle)});
}

void BoxHandleMove::LateUpdate() {
  if (const Clock* c = clock.get()) minuteHandle.SetTime(c->MinuteAngle());
}

}  // namespace game
