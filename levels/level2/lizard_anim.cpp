/*
 * Steps a sprite cycle on a frame timer and starts a twitch at random gaps. Update runs both
 * clocks: jerkTime, in real time, says when a twitch is due, and time says when the next frame is.
 * Once TrapIt has set trapped, Update stops stepping frames and starts Shudder instead.
 */
#include "levels/level2/lizard_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

namespace {
// Whole seconds from 8 to 13.
float TwitchGap() { return static_cast<float>(Random::Range(8, 14)); }
}  // namespace

void LizardAnim::TrapIt() {
  if (SpriteRenderer* r = sR.get()) r->sprite = trappedSprite;
  trapped = true;
  jerkTime = Time::realtimeSinceStartup() + TwitchGap() * 0.6f;
}

void LizardAnim::OnEnable() {
  time = 0;
  jerk = false;
  // Real time runs on while the object is disabled, so an old jerkTime could fire at once.
  jerkTime = Time::realtimeSinceStartup() + TwitchGap();
}

void LizardAnim::Update() {
  const float now = Time::realtimeSinceStartup();
  if (now > jerkTime) {
    // Rearmed before the checks, so a twitch that falls due during a run is dropped, not
    // postponed. Caged gaps are 4.8 to 7.8 s.
    jerkTime = now + (trapped ? 0.6f : 1.0f) * TwitchGap();
    if (!animate && !jerk) {
      if (trapped) {
        StartRoutine(Shudder());
      } else {
        jerk = true;
      }
    }
  }
  float t = time + Time::deltaTime();
  const bool due = t > FrameLength;
  if (due) t -= FrameLength;  // one step at most per frame
  time = t;
  // Frames 0 and 4 are the resting ones: a twitch from 4 shows 5, 6, 7 and 0, then ends. A run
  // stopped at 2 goes on to 4 by the same test.
  if (!due || trapped || !(jerk || animate || pick % 4 != 0)) return;
  pick = (pick + 1) % 8;
  if (SpriteRenderer* r = sR.get()) {
    if (static_cast<std::size_t>(pick) < sprites.size()) r->sprite = sprites[pick];
  }
  if (pick % 4 == 0) jerk = false;
}

Routine LizardAnim::Shudder() {
  Transform* tr = transform();
  const Quaternion startRot = tr->localRotation();
  const Vector3 startPos = tr->position();
  const Quaternion endRot =
      Quaternion::AngleAxis(Random::Range(-3.0f, 3.0f), Vector3::forward) * startRot;
  // The shift is 0.06 to 0.18 units, towards positive x.
  const Vector3 endPos =
      startPos + Vector3(Random::Range(0.5f, 1.0f) - Random::Range(0.1f, 0.2f), 0, 0) * 0.2f;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 10;
    const float s = Mathf::SmoothStep(0, 1, t);
    tr->SetLocalRotation(Quaternion::Slerp(startRot, endRot, s));
    tr->SetPosition(Vector3::Lerp(startPos, endPos, s));
    co_await NextFrame();
  }
  t -= 1;
  while (t < 1) {
    t += Time::deltaTime() * 7;
    const float s = Mathf::SmoothStep(1, 0, t);
    tr->SetLocalRotation(Quaternion::Slerp(startRot, endRot, s));
    tr->SetPosition(Vector3::Lerp(startPos, endPos, s));
    co_await NextFrame();
  }
}

}  // namespace game
