/*
 * Runs a hint through two timed routines: a release on the collider starts Appear, and a change in
 * the camera's height, polled in Update, starts Disappear. The flags on and off are set once and
 * not cleared here, which limits the hint to one showing. Both routines compare enableGeneration_
 * after each wait and stop if a disable has raised it.
 */
#include "interface/tutorial_arrow.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

namespace {
constexpr float kAppearDelay = 0.2f;  // seconds after the release
constexpr float kFadeDelay = 1.0f;    // seconds after the camera's first move
}  // namespace

void TutorialArrow::Awake() {
  coll = GetComponent<Collider>();
  if (!arrow || !cam || !coll) {
    std::string missing;
    // Gathers the gaps into one message, for example "missing the arrow, a collider".
    for (auto [absent, what] : {std::pair{!arrow, "the arrow"}, std::pair{!cam, "the camera"},
                                std::pair{!coll, "a collider"}}) {
      if (!absent) continue;
      if (!missing.empty()) missing += ", ";
      missing += what;
    }
    Debug::LogWarning("TutorialArrow '{0}': missing {1}; the hint does not appear or does not fade",
                      gameObject()->name(), missing);
  }
}

void TutorialArrow::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* hit, bool tapStart) {
    // appearing_ covers the delay before on is set; without it a second release in that time would
    // start another Appear.
    if (tapStart || on || appearing_ || !hit || hit != coll.get()) return;
    StartRoutine(Appear());
  });
}

void TutorialArrow::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  ++enableGeneration_;
  // An appearance cut off may start again on the next visit's tap; a fade cut off ends
  // where it would have, so the hint is never left half shown.
  appearing_ = false;
  if (vanishing_) {
    vanishing_ = false;
    if (GameObject* a = arrow.get()) {
      if (Animator* animator = a->GetComponent<Animator>()) animator->SetEnabled(false);
    }
    SetArrowAlpha(0);
  }
}

void TutorialArrow::Update() {
  const Transform* camera = cam.get();
  if (!camera) return;
  camPosNew = camera->position().y;
  if (camPosNew != camPos && on && !off) {
    // Set before the routine starts, so the following frames do not start a second fade.
    off = true;
    StartRoutine(Disappear());
  }
}

Routine TutorialArrow::Appear() {
  const std::uint32_t generation = enableGeneration_;
  appearing_ = true;
  co_await WaitForSeconds(kAppearDelay);
  if (generation != enableGeneration_) co_return;
  appearing_ = false;
  if (GameObject* a = arrow.get()) a->SetActive(true);
  on = true;
  // Taken without a wait after on is set, so Update cannot compare against an outdated height and
  // fade the arrow at once.
  if (const Transform* camera = cam.get()) camPos = camera->position().y;
}

Routine TutorialArrow::Disappear() {
  const std::uint32_t generation = enableGeneration_;
  vanishing_ = true;
  co_await WaitForSeconds(kFadeDelay);
  if (generation != enableGeneration_) co_return;
  // The animator goes off before the first alpha is written, so an animation of the sprite's
  // colour cannot compete with the fade.
  if (GameObject* a = arrow.get()) {
    if (Animator* animator = a->GetComponent<Animator>()) animator->SetEnabled(false);
  }
  float lerp = 0;
  while (lerp < 1) {
    lerp += Time::deltaTime();
    // lerp counts seconds, so the fade lasts about one second, with alpha 0.5 at lerp 0.5. The
    // last step may pass 1 and relies on SmoothStep clamping to end at alpha 0.
    SetArrowAlpha(Mathf::SmoothStep(1, 0, lerp));
    co_await NextFrame();
    if (generation != enableGeneration_) co_return;
  }
  vanishing_ = false;
}

void TutorialArrow::SetArrowAlpha(float alpha) {
  GameObject* a = arrow.get();
  SpriteRenderer* sprite = a ? a->GetComponent<SpriteRenderer>() : nullptr;
  // Writes the whole colour, so a tint on the sprite is replaced by white.
  if (sprite) sprite->color = Color(1, 1, 1, alpha);
}

}  // namespace game
