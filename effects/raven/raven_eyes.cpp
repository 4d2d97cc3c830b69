/*
 * Update switches between open and closed eyes on a random timer, and each closing starts a
 * QuickHeadMove. That routine writes the head and neck angles into the shared readPose and, on
 * some blinks, turns the lean as well.
 */
#include "effects/raven/raven_eyes.h"

#include "effects/raven/raven_head_lean.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::Random;

void Raven_Eyes::OnEnable() {
  ShowEyes();
  blinksUntilHeadTurn_ = Random::Range(1, 4);
  headTurnBlinks_ = 0;
}

void Raven_Eyes::ShowEyes() {
  if (engine::SpriteRenderer* o = open.get()) o->SetEnabled(eyesOpen_);
  if (engine::SpriteRenderer* c = closed.get()) c->SetEnabled(!eyesOpen_);
}

void Raven_Eyes::Update() {
  // Closed eyes run on to their next opening, so a stop never leaves them shut.
  if (stoppedBlinking_ && eyesOpen_) return;
  animTime_ += engine::Time::deltaTime();
  if (animTime_ < goalTime_) return;
  eyesOpen_ = !eyesOpen_;
  ShowEyes();
  animTime_ = 0;
  const float d = eyesOpen_ ? blinkTiming.x : blinkTiming.y;
  // With the defaults, eyes stay open 2.1 to 3.9 s and closed about 0.11 to 0.2 s.
  goalTime_ = d + Random::Range(-d * randomness, d * randomness);
  if (eyesOpen_ || stoppedBlinking_) return;
  if (++headTurnBlinks_ < blinksUntilHeadTurn_) {
    StartRoutine(QuickHeadMove(false));
  } else {
    StartRoutine(QuickHeadMove(true));
    blinksUntilHeadTurn_ = Random::Range(1, 4);
    headTurnBlinks_ = 0;
  }
}

engine::Routine Raven_Eyes::QuickHeadMove(bool turnHead) {
  // A newer move takes the number over, and the older one quits at its next step instead of
  // fighting over the pose.
  const int call = ++call_;
  Raven_HeadLean* headLean = lean.get();
  const float startLean = headLean ? headLean->angle : 0.0f;
  const float endLean = Random::Range(-1.0f, 1.0f);
  const float startAngle = readPose.headAngle;
  const float endAngle = static_cast<float>(Random::Range(-10, 10));
  // The fourth power keeps most moves to a small part of the drawn angle.
  const float m = Mathf::Pow(Random::Range(0.25f, 1.0f), 4.0f);
  float p = 0;
  do {
    if (call != call_) co_return;
    p += engine::Time::deltaTime() * animSpeed;
    // The move stops at the fraction m of the way: from 0 towards 8 degrees with m = 0.0625 it
    // ends at 0.5.
    readPose.headAngle = Mathf::LerpAngle(startAngle, endAngle, Mathf::SmoothStep(0, 1, p) * m);
    readPose.neckAngle = -readPose.headAngle;  // the head jerks while the body keeps still
    if (turnHead) {
      if (Raven_HeadLean* l = lean.get()) l->angle = Mathf::SmoothStep(startLean, endLean, p);
    }
    co_await engine::NextFrame();
  } while (p < 1);
}

}  // namespace game
