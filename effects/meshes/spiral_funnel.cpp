#include "effects/meshes/spiral_funnel.h"

#include "effects/meshes/spiral.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::NextFrame;
using engine::Routine;
using engine::Time;

void SpiralFunnel::Awake() {
  if (engine::SpriteRenderer* sprite = blob.get()) {
    blobT = sprite->transform();
    blobScale = sprite->transform()->localScale();
  } else {
    engine::Debug::LogWarning("SpiralFunnel on {0}: no blob sprite; the funnel has no glow",
                              gameObject()->name());
  }
  int found = 0;
  for (const engine::Ref<Spiral>& spiral : spirals) found += spiral ? 1 : 0;
  if (found != 2) {
    engine::Debug::LogWarning("SpiralFunnel on {0}: {1} spirals set of the 2 it needs",
                              gameObject()->name(), found);
  }
}

void SpiralFunnel::Update() {
  for (const engine::Ref<Spiral>& ref : spirals) {
    if (Spiral* spiral = ref.get()) {
      spiral->alpha = alpha;
      spiral->finish = finish;
    }
  }
  if (engine::SpriteRenderer* sprite = blob.get())
    sprite->color = engine::Color(1, 1, 1, blobAlpha);
  if (engine::Transform* t = blobT.get()) t->SetLocalScale(blobScale * blobAlpha);
}

void SpiralFunnel::ShowAnim() { StartRoutine(Show()); }

// Each loop writes the value for its advanced timer before the frame ends and tests the
// timer at the start of the next step: the last value written is the one for the first
// timer at or past 1.
Routine SpiralFunnel::Show() {
  StartRoutine(FinishAnim());
  StartRoutine(BlobAnim());
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.55f;
    alpha = Mathf::SmoothStep(0, 1, t);
    co_await NextFrame();
  }
  co_await engine::WaitForSeconds(3.5f);
  t -= 1;  // the fade in's overshoot carries into the fade out
  while (t < 1) {
    t += Time::deltaTime() * 0.6f;
    alpha = blobAlpha = Mathf::SmoothStep(1, 0, t);
    co_await NextFrame();
  }
}

Routine SpiralFunnel::FinishAnim() {
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.4f;
    finish = Mathf::SmoothStep(0.55f, 1, t);
    co_await NextFrame();
  }
}

Routine SpiralFunnel::BlobAnim() {
  co_await engine::WaitForSeconds(1);
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime();
    blobAlpha = Mathf::SmoothStep(0, 1, t);
    co_await NextFrame();
  }
}

}  // namespace game
