/*
 * Drives the plane's alpha along a smooth curve, one step per frame, until the time factor reaches
 * 1.
 */
#include "interface/menu_fade.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

Routine MenuFade::FadeOutAnim() {
  if (!fadePlane) {
    Debug::LogWarning("{0}: no fade plane set; the title does not fade", gameObject()->name());
    co_return;
  }
  fadePlane->SetEnabled(true);
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kSpeed;
    // Looked up again on each step, since the plane may be gone after a wait.
    if (SpriteRenderer* plane = fadePlane.get()) {
      plane->color = Color(0, 0, 0, Mathf::SmoothStep(0, 1, t));
    }
    co_await NextFrame();
  }
}

}  // namespace game
