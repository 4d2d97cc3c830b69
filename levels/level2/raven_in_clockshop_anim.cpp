/*
 * Update chooses the raven's next idle move from a real-time deadline, and the chosen routine
 * holds animating until it has finished and set a new deadline. The routines change only
 * justLooking and clockPeck, which ApplyToAnimator passes on each frame. From rest the raven can
 * only lean in; once looking, it pecks or leans out. A peck also tips the clock and holds back
 * cawing through the static Raven_Beak::canCraw.
 */
#include "levels/level2/raven_in_clockshop_anim.h"

#include "effects/raven/raven_beak.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/raven_in_clock_shop02.h"

namespace game {

using namespace engine;

void RavenInClockshopAnim::ApplyToAnimator() {
  if (Animator* a = animator.get()) {
    a->SetFloat("JustLooking", justLooking, 0.3f, Time::deltaTime() * 4);
    if (a->layerCount() > kPeckLayer) a->SetLayerWeight(kPeckLayer, clockPeck);
  }
}

void RavenInClockshopAnim::NextIdleMove() {
  animTime = Time::realtimeSinceStartup() + Random::Range(lookRange.x, lookRange.y);
}

// A move cut off midway never clears animating itself; without this reset Update would start no
// further move.
void RavenInClockshopAnim::OnEnable() {
  justLooking = 0;
  clockPeck = 0;
  looking = false;
  animating = false;
  ApplyToAnimator();
  NextIdleMove();
}

void RavenInClockshopAnim::OnDisable() {
  // A peck cut off by leaving the room would keep every raven from cawing.
  if (pecking_) Raven_Beak::canCraw = !clockSucked;
  pecking_ = false;
}

void RavenInClockshopAnim::GetSuckedIntoClock() {
  if (RavenInClockShop02* c = clock.get()) c->RattleTheClock();
  // From here on both the end of a peck and OnDisable leave canCraw false.
  clockSucked = true;
  Raven_Beak::canCraw = false;
}

void RavenInClockshopAnim::Update() {
  const Raven_Beak* b = beak.get();
  if (!b || !b->crawing) {
    const float now = Time::realtimeSinceStartup();
    // Rolled each frame while the raven looks, so a peck can come before the deadline.
    if (!animating && looking && Random::Range(0, 200) == 0) {
      StartRoutine(Peck());
    } else if ((animTime < now || (looking && clockSucked)) && !animating) {
      if (!looking) {
        if (!clockSucked) StartRoutine(LookIntoCam());
      } else if (Random::Range(0, 14) == 0) {
        StartRoutine(Peck());
      } else {
        StartRoutine(GetOut());
      }
    }
  }
  ApplyToAnimator();
}

Routine RavenInClockshopAnim::LookIntoCam() {
  animating = true;
  looking = true;
  const float speed = Random::Range(1.75f, 2.5f);
  float lerp = 0;
  while (lerp < 1) {
    lerp += Time::deltaTime() * speed;
    justLooking = Mathf::SmoothStep(0, leanIn, lerp);
    co_await NextFrame();
  }
  animating = false;
  NextIdleMove();
}

Routine RavenInClockshopAnim::GetOut() {
  animating = true;
  looking = false;
  const float speed = Random::Range(1.25f, 1.8f);
  float lerp = 0;
  while (lerp < 1) {
    lerp += Time::deltaTime() * speed;
    justLooking = Mathf::SmoothStep(leanIn, 0, lerp);
    co_await NextFrame();
  }
  animating = false;
  NextIdleMove();
}

Routine RavenInClockshopAnim::Peck() {
  Raven_Beak::canCraw = false;
  pecking_ = true;
  animating = true;
  float lerp = 0;
  bool hit = false;
  while (lerp < 1) {
    lerp += Time::deltaTime() * 6;
    clockPeck = lerp * lerp * peckDist;
    // A long frame may carry lerp from below 0.9 past 1, and the hit still lands, once.
    if (!hit && lerp > 0.9f) {
      hit = true;
      if (RavenInClockShop02* c = clock.get()) c->PeckTheClock();
      AudioManager::Instance()->TriggerEvent("touch_metal", gameObject());
    }
    co_await NextFrame();
  }
  // The last step can overshoot: lerp 1.1 gives a weight of 1.21 * 0.38 = 0.46. Starting the
  // return from the weight reached avoids a jump.
  const float start = clockPeck;
  lerp = 0;
  while (lerp < 1) {
    lerp += Time::deltaTime() * 2;
    clockPeck = Mathf::SmoothStep(start, 0, lerp);
    co_await NextFrame();
  }
  animating = false;
  NextIdleMove();
  pecking_ = false;
  Raven_Beak::canCraw = !clockSucked;
}

}  // namespace game
