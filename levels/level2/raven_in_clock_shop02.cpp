/*
 * Plays the clock's part in the raven scene by setting the pivot's tilt from routines, and runs
 * the raven's end as a timed chain through its eyes, glow, idle animation and specks. The public
 * methods only start a routine. During the end, GetSuckedIntoClock calls back into RattleTheClock,
 * so the shaking overlaps the rest of the chain. ClockPick and RattleIt both overwrite the pivot's
 * whole local rotation, so the later write in a frame wins.
 */
#include "levels/level2/raven_in_clock_shop02.h"

#include <cmath>

#include "effects/raven/raven_dissolve.h"
#include "effects/raven/raven_eyes.h"
#include "effects/raven/raven_magic_glow.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/raven_in_clockshop_anim.h"

namespace game {

using namespace engine;

void RavenInClockShop02::Awake() {
  if (ClockShopClockManager::SuckedInRaven) Destroy(gameObject());
}

void RavenInClockShop02::RavenGetsSuckedIn() { StartRoutine(WaitForRavenSuck()); }
void RavenInClockShop02::PeckTheClock() { StartRoutine(ClockPick()); }
void RavenInClockShop02::RattleTheClock() { StartRoutine(RattleIt()); }

Routine RavenInClockShop02::WaitForRavenSuck() {
  // Held until the specks have vanished (their end lifts it); cut off before that, the
  // guard lifts it with the routine.
  CutScene::Block block;
  if (Raven_Eyes* e = eyes.get()) e->StopBlinking();
  co_await WaitForSeconds(1);
  if (RavenMagicGlow* g = glow.get()) g->StartGlowing();
  if (RavenInClockshopAnim* anim = ravenAnim.get()) anim->GetSuckedIntoClock();
  co_await WaitForSeconds(2);
  if (RavenSpecks* specks = ravenSpecks.get()) {
    // Sampled now, so the specks take the raven as it looks at the end.
    if (specks->activeSpecs.empty()) specks->SetUpSpecks();
    specks->VanishIntoClock();
    co_await WaitWhile([] { return RavenSpecks::VanishingAnim; });
  }
  block.End();
}

// The tilt goes out and back in about 0.2 s each. With angle 4 and inPow 3, half-way out gives 4 *
// (1 - 0.125) = 3.5 degrees.
Routine RavenInClockShop02::ClockPick() {
  const float inPow = Random::Range(2.5f, 3.5f);
  const float outPow = Random::Range(1.5f, 2.5f);
  const float angle = Random::Range(2.0f, 4.0f);
  float lerp = 0;
  while (true) {
    lerp += Time::deltaTime() * 5;
    // Past the end the power has no real value: full tilt.
    const float tilt = lerp >= 1 ? angle : Mathf::Lerp(0, angle, 1 - Mathf::Pow(1 - lerp, inPow));
    if (Transform* p = clockPivot.get()) p->SetLocalEulerAngles({0, 0, tilt});
    co_await NextFrame();
    if (lerp >= 1) break;
  }
  lerp = 0;
  while (lerp < 1) {
    lerp += Time::deltaTime() * 5;
    // The clamp makes the last step exactly 0, however far lerp overshoots, so the pivot ends
    // level.
    const float z = Mathf::Lerp(angle, 0, Mathf::Pow(Mathf::Clamp01(lerp), outPow));
    if (Transform* p = clockPivot.get()) p->SetLocalEulerAngles({0, 0, z});
    co_await NextFrame();
  }
}

Routine RavenInClockShop02::RattleIt() {
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.2f;
    const float s = Mathf::SmoothStep(-1, 1, t);
    // Fades the shaking in and out over the five seconds: s is 0 at t = 0.5, giving full strength,
    // and -1 or 1 at the ends, giving none.
    const float envelope = Mathf::Clamp01(1 - Mathf::Pow(Mathf::Abs(s), 4));
    const float n = Mathf::PerlinNoise(t * 60, 5.688f);
    if (Transform* p = clockPivot.get()) {
      p->SetLocalEulerAngles({0, 0, envelope * (2 * n - 1) * 4});
    }
    co_await NextFrame();
  }
}

}  // namespace game
