/*
 * Drives the beak through one value, lerp, which the motion routines write and Update turns into
 * the beak's rotation and the shared head and neck pose. A caw sequence strings several motions
 * together with sounds and pauses. Motions may overlap, and the counter call_ decides which of
 * them may still write lerp.
 */
#include "effects/raven/raven_beak.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/audio_manager.h"

namespace game {

using engine::Mathf;

namespace {

constexpr float kCawPause = 0.65f;  // seconds after a caw starts closing the beak

float NextCawTime() {
  return engine::Time::realtimeSinceStartup() +
         engine::Random::Range(Raven_Beak::crawRange.x, Raven_Beak::crawRange.y);
}

}  // namespace

void Raven_Beak::OnEnable() {
  crawTime_ = NextCawTime();
  // A sequence cut off by a disable never cleared its flag; a stale motion must not
  // take over the next one either.
  crawing = false;
  ++call_;
}

void Raven_Beak::OnDisable() {
  crawing = false;
  ++call_;
}

void Raven_Beak::Update() {
  if (engine::Transform* control = beakControll.get()) {
    control->SetLocalRotation(
        engine::Quaternion::Euler(0, 0, Mathf::SmoothStep(0, maxBeakRot, lerp)));
  }
  readPose.headAngle = Mathf::SmoothStep(0, animPose.headAngle, lerp);
  readPose.neckAngle = Mathf::SmoothStep(0, animPose.neckAngle, lerp);
  // The due time is not moved on while canCraw is off, so an overdue caw starts in the first
  // Update after it is set.
  if (crawTime_ < engine::Time::realtimeSinceStartup() && canCraw) Craw();
}

void Raven_Beak::Craw() {
  if (crawing) return;
  crawTime_ = NextCawTime();
  StartRoutine(CrawSequence());
}

void Raven_Beak::OpenYourBeak() {
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(BeakMotion(1));
}

int Raven_Beak::SortOrder() const {
  const engine::SpriteRenderer* sprite = beakSprite.get();
  return sprite ? sprite->sortingOrder() : 0;
}

engine::Routine Raven_Beak::CrawSequence() {
  crawing = true;
  const int caws = engine::Random::Range(1, 4);
  for (int i = 0; i < caws; ++i) {
    AudioManager::Instance()->TriggerEvent("raven_crowing", gameObject());
    engine::Routine open = BeakMotion(engine::Random::Range(0.8f, 1.0f));
    co_await std::move(open);
    // Closing is not awaited: it takes 1 s but the next caw comes after 0.65 s, so the beak
    // reopens from partly open. With the default curve, a beak opened to 0.9 is back at about 0.25
    // by then.
    StartRoutine(BeakMotion(0));
    co_await engine::WaitForSeconds(kCawPause);
  }
  crawing = false;
}

engine::Routine Raven_Beak::BeakMotion(float goal) {
  // Taking a new number retires the motion before it, which sees the mismatch at its next step and
  // returns before writing lerp.
  const int call = ++call_;
  const float start = lerp;
  // Opening takes 0.2 s, closing 1 s.
  const float speed = lerp < goal ? 10.0f : 2.0f;
  float t = 0;
  do {
    if (call != call_) co_return;
    t += engine::Time::deltaTime() * speed * 0.5f;
    lerp = Mathf::SmoothStep(start, goal, crawAnim.Evaluate(t));
    co_await engine::NextFrame();
  } while (t < 1);
}

}  // namespace game
