/*
 * Shows the sprite for a place that trails a moving target. The sequences write animLerp from
 * curves, and LateUpdate eases lerp towards it and turns it into a frame index. A public call
 * raises call and passes the new number to its coroutine, which compares the two before each step
 * and so notices a newer sequence. SquashAnim runs beside them without a number and touches only
 * the scale.
 */
#include "levels/level2/lizard_anim_fall.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

void LizardAnimFall::FallOne() {
  Debug::Log("derp");
  StartRoutine(FirstFall(++call));
}

void LizardAnimFall::FallTwo() { StartRoutine(SecondFall(++call)); }

void LizardAnimFall::RavenPick() { StartRoutine(Hanging(++call)); }

void LizardAnimFall::OnEnable() {
  sR = GetComponent<SpriteRenderer>();
  // No index equals -1, so the next LateUpdate sets the sprite again.
  currentSprite = -1;
}

void LizardAnimFall::LateUpdate() {
  lerp = Mathf::Lerp(lerp, animLerp, Time::deltaTime() * 8);
  if (sprites.empty()) return;
  // A curve that overshoots 0..1 must not pick a frame outside the list.
  const int last = static_cast<int>(sprites.size()) - 1;
  // The cast drops the fraction: with 9 sprites, a lerp of 0.55 gives 4.4 and so frame 4.
  const int index = std::clamp(static_cast<int>(lerp * static_cast<float>(last)), 0, last);
  if (index == currentSprite) return;
  currentSprite = index;
  if (SpriteRenderer* r = sR.get()) r->sprite = sprites[static_cast<std::size_t>(index)];
}

Routine LizardAnimFall::FirstFall(int run) {
  float t = 0;
  while (t < 1) {
    if (run != call) co_return;
    t += 2 * Time::deltaTime();
    animLerp = fallingLerp.Evaluate(t);
    co_await NextFrame();
  }
}

Routine LizardAnimFall::SecondFall(int run) {
  Transform* tr = transform();
  const Quaternion start = tr->rotation();
  const Quaternion end = start * Quaternion::Euler(0, 0, 10);
  StartRoutine(SquashAnim());
  float t = 0;
  while (t < 1) {
    // Leaves the loop, not the routine, so the closing squash plays even when a newer sequence has
    // taken over.
    if (run != call) break;
    t += 2 * Time::deltaTime();
    animLerp = fallingLerp.Evaluate(t);
    tr->SetRotation(Quaternion::Slerp(start, end, t));
    co_await NextFrame();
  }
  StartRoutine(SquashAnim());
}

Routine LizardAnimFall::Hanging(int run) {
  float t = 0;
  while (t < 1) {
    if (run != call) co_return;
    t += Time::deltaTime() * 7.5f;
    animLerp = hangLerp.Evaluate(t);
    co_await NextFrame();
  }
}

Routine LizardAnimFall::SquashAnim() {
  Transform* tr = transform();
  float t = 0;
  while (t < 1) {
    t = Mathf::Clamp01(t + Time::deltaTime() * 3);
    // Only three quarters of the curve's departure from 1 is applied: a value of 1.4 scales by
    // 1.3.
    const float x = Mathf::Lerp(1, Squish.Evaluate(t), 0.75f);
    const float y = Mathf::Lerp(1, Squash.Evaluate(t), 0.75f);
    tr->SetLocalScale({x, y, x});
    co_await NextFrame();
  }
}

}  // namespace game
