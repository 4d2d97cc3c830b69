/*
 * Runs rings along a funnel in an endless loop, each going from the far end to the local origin
 * once a second while it turns and fades by curves. Awake caches what Update needs from each ring
 * and hides it. Show supplies the overall strength in animLerp and lets Update run only while
 * animating, unless debug is set.
 */
#include "effects/meshes/clock_funnel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void ClockFunnel::Awake() {
  for (std::size_t i = 0; i < rings.size(); ++i) {
    Ring& ring = rings[i];
    engine::Transform* t = ring.transform.get();
    if (!t) {
      engine::Debug::LogWarning("ClockFunnel on {0}: ring {1} has no transform",
                                gameObject()->name(), i);
      continue;
    }
    ring.sR = t->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sprite = ring.sR.get()) {
      sprite->color = engine::Color::clear;
    } else {
      engine::Debug::LogWarning("ClockFunnel on {0}: ring {1} has no sprite renderer",
                                gameObject()->name(), t->gameObject()->name());
    }
    // Update overwrites the rotation, so the angle set in the scene is kept here and added back.
    ring.angleOffset = t->localEulerAngles().z;
  }
}

void ClockFunnel::Update() {
  if (!animating && !debug) return;
  const float s = debug ? 1.0f : animLerp;
  // Real time: the credits keep turning whatever the game's time scale.
  const float now = engine::Time::realtimeSinceStartup();
  const float m = static_cast<float>(rings.size());
  for (std::size_t k = 0; k < rings.size(); ++k) {
    Ring& ring = rings[k];
    engine::Transform* t = ring.transform.get();
    if (!t) continue;
    // Spreads the rings evenly over the loop: with 4 rings the offsets 0, -0.75, -1.5 and -2.25
    // repeat to 0, 0.25, 0.5 and 0.75.
    const float a = (1.0f / m - 1.0f) * static_cast<float>(k);
    const float p = Mathf::Repeat(now + a, 1.0f);
    // Noise less 0.5 sways to both sides, and the last factor calms it to nothing as the ring
    // arrives.
    const float wobbleX =
        (Mathf::PerlinNoise(a * 635.0f + now * posSpeed, 0.35f) - 0.5f) * posMulti * (1.0f - p);
    const float wobbleY =
        (Mathf::PerlinNoise(a * 935.0f + now * posSpeed, 0.35f) - 0.5f) * posMulti * (1.0f - p);
    t->SetLocalPosition(funnel * (1.0f - p) + Vector3(wobbleX, wobbleY, 0));
    t->SetLocalScale(Vector3::one * scaleCurve.Evaluate(p));
    t->SetLocalEulerAngles(Vector3(0, 0, now * rotSpeed + ring.angleOffset - 30.0f * (1.0f - p)));
    if (engine::SpriteRenderer* sprite = ring.sR.get()) {
      sprite->color = engine::Color(1, 1, 1, s * fadeCurve.Evaluate(p) * visMulti);
    }
  }
}

void ClockFunnel::ShowAnim() { StartRoutine(Show()); }

// Fades in over about 1.8 s, holds for 3.5 s and fades out over about 1.7 s.
engine::Routine ClockFunnel::Show() {
  animating = true;
  float t = 0;
  while (t < 1) {
    t += engine::Time::deltaTime() * 0.55f;
    animLerp = Mathf::SmoothStep(0, 1, t);
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(3.5f);
  // Carries the overshoot into the fade out: 1.02 starts it at 0.02.
  t -= 1;
  while (t < 1) {
    t += engine::Time::deltaTime() * 0.6f;
    animLerp = Mathf::SmoothStep(1, 0, t);
    co_await engine::NextFrame();
  }
  animating = false;
  for (Ring& ring : rings) {
    if (engine::SpriteRenderer* sprite = ring.sR.get()) sprite->color = engine::Color::clear;
  }
}

}  // namespace game
