/*
 * Brings the clock and the lizard out of the barrel, and can put either straight into its final
 * state. ClockFall and LizardFall each start a routine and, if the fall animation is active, its
 * matching step. Each routine keeps a private flag up while it runs, so a flag still up in
 * OnEnable means the routine was cut off and its end state is applied there at once. The resting
 * colours are then chosen from the finished flags.
 */
#include "levels/level2/treasure_fall.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/string_pimp.h"
#include "framework/input/cut_scene.h"
#include "framework/sound/sound_wheel.h"
#include "levels/level2/lizard_anim_fall.h"

namespace game {

using namespace engine;

namespace {

// The input must stay within 0 to 1, which the callers ensure with Clamp01: 0.5 gives 0.75, but
// 1.2 would drop back to 0.96.
float SineOut(float s) { return 1 - (1 - s) * (1 - s); }

void EnableCollider(Transform* t) {
  if (!t) return;
  if (Collider* c = t->GetComponent<Collider>()) c->SetEnabled(true);
  if (Collider2D* c = t->GetComponent<Collider2D>()) c->SetEnabled(true);
}

bool ActiveFall(const Ref<LizardAnimFall>& fall) {
  const LizardAnimFall* f = fall.get();
  return f && f->gameObject()->activeSelf();
}

}  // namespace

void TreasureFall::SetClockColor(const Color& c) {
  for (const Ref<SpriteRenderer>& r : clockRenderers) {
    if (SpriteRenderer* sr = r.get()) sr->color = c;
  }
  if (MeshRenderer* mr = clockMR.get()) mr->material()->SetColor(TintColor, c);
}

void TreasureFall::ClockFall() {
  Debug::Log(StringPimp::B_Lime("Clock is falling of bottom"));
  StartRoutine(ClockFade());
  if (ActiveFall(fallAnim)) fallAnim->FallOne();
}

void TreasureFall::LizardFall() {
  StartRoutine(LizardDrop());
  if (ActiveFall(fallAnim)) fallAnim->FallTwo();
}

void TreasureFall::PlaceClockAtEndPos() {
  clockFading_ = false;
  clockShown_ = true;
  SetClockColor(Color::white);
  EnableCollider(paper2D.get());
  if (GameObject* hand = minHand.get()) {
    if (auto* sound = hand->GetComponent<ClockHandAnimationSound>()) sound->SetEnabled(true);
  }
}

void TreasureFall::PlaceLizardAtEnd() {
  lizardDropping_ = false;
  lizardFallen = true;
  Transform* l = lizard.get();
  Transform* goal = lizardGoal.get();
  if (!l || !goal) return;
  l->SetParent(goal, true);
  // The x comes from dropStart_ because the lizard may already have drifted: a start of 2 ends at
  // 3, while reading a lizard cut off at 2.5 would end at 3.5.
  const Vector3 end{dropStart_.x, goal->position().y, goal->position().z};
  l->SetPosition(end + Vector3::up * lizardFallCurve.Evaluate(1) + Vector3::right);
  if (SpriteRenderer* sr = lizardSprite.get()) {
    sr->SetSortingOrder(static_cast<int>(lizardSort.y));
    sr->color = Color::white;
  }
}

void TreasureFall::OnEnable() {
  // Cut off by leaving the room: the next entry shows where they would have ended.
  if (clockFading_) PlaceClockAtEndPos();
  if (lizardDropping_) PlaceLizardAtEnd();
  // Must follow the two repairs above, since they set the flags tested here.
  SetClockColor(lizardFallen || clockShown_ ? Color::white : tint);
  if (SpriteRenderer* sr = lizardSprite.get()) sr->color = lizardFallen ? Color::white : tint;
}

void TreasureFall::OnDisable() {
  // The routines go with the object; their input blocks end with them.
}

Routine TreasureFall::ClockFade() {
  CutScene::Block block;
  clockFading_ = true;
  float s = 0;
  while (s < 1) {
    // At 0.88 per second the fade lasts about 1.14 seconds.
    s += Time::deltaTime() * 0.88f;
    SetClockColor(Color::Lerp(tint, Color::white, SineOut(Mathf::Clamp01(s))));
    co_await NextFrame();
  }
  PlaceClockAtEndPos();
  block.End();
}

Routine TreasureFall::LizardDrop() {
  Transform* l = lizard.get();
  Transform* goal = lizardGoal.get();
  // Leaving here raises neither flag, so without a lizard or a goal lizardFallen stays false.
  if (!l || !goal) co_return;
  lizardDropping_ = true;
  const Vector3 start = l->position();
  dropStart_ = start;
  const Vector3 end{start.x, goal->position().y, goal->position().z};
  l->SetParent(goal, true);
  float s = 0;
  while (s < 1) {
    s += 2 * Time::deltaTime();
    if (Transform* now = lizard.get()) {
      // The curve lifts the straight path, and the last term adds a drift of one unit to the right
      // by s = 1, the same offset PlaceLizardAtEnd uses.
      now->SetPosition(Vector3::Lerp(start, end, s) + Vector3::up * lizardFallCurve.Evaluate(s) +
                       Vector3::right * s);
    }
    if (SpriteRenderer* sr = lizardSprite.get()) {
      sr->SetSortingOrder(static_cast<int>(Mathf::Lerp(lizardSort.x, lizardSort.y, s)));
      sr->color = Color::Lerp(tint, Color::white, SineOut(Mathf::Clamp01(s)));
    }
    co_await NextFrame();
  }
  lizardDropping_ = false;
  lizardFallen = true;
}

}  // namespace game
