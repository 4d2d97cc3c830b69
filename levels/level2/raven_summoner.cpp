/*
 * Flies a copy of the raven through one timed sequence. A summons shifts the copy towards the
 * lizard, rearms the sounds, takes the input block and starts Sequence, which turns elapsed time
 * into a fraction from 0 to 1 for the curves and the flight path. run_ numbers the summons so that
 * only the newest routine carries on. blocking_ remembers that this object set the global
 * CutScene::IsPlaying, so EndBlock clears it only then.
 */
#include "levels/level2/raven_summoner.h"

#include "effects/raven/raven.h"
#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "effects/trees/face_center.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/puppet/puppet_global_control.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/string_pimp.h"
#include "framework/input/cut_scene.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/flat_treasure.h"
#include "levels/level2/lizard_anim_fall.h"

namespace game {

using namespace engine;

// Posts on the first frame at or after its time, so a long frame delays a sound but does not drop
// it.
void RavenSummoner::SoundAndTime::PlayIfNotPlayed(float now, GameObject* ravenObject) {
  if (played || now < time) return;
  played = true;
  AudioManager::Instance()->TriggerEvent(soundName, ravenObject);
}

void RavenSummoner::MakeRaven() {
  GameObject* original = ravenTemplate.get();
  // With no template raven stays empty, and the next OnEnable tries again.
  if (!original) return;
  GameObject* copy = Instantiate(original, nullptr);
  Transform* t = copy->transform();
  t->SetPosition(transform()->position());
  t->SetRotation(Quaternion::identity);
  t->SetLocalScale(Vector3::one * 0.8f);
  if (auto* c = copy->GetComponent<Collider>()) c->SetEnabled(false);
  if (auto* f = copy->GetComponent<FaceCenter>()) f->SetEnabled(false);
  t->SetLocalEulerAngles(Vector3::zero);
  if (Transform* a = anchorSphere.get()) t->SetParent(a, true);
  raven = copy;
  // The puppet, animation and beak are looked up on the first child; without one, anim and beak
  // stay empty and Sequence passes over them.
  if (t->childCount() > 0) {
    GameObject* rig = t->GetChild(0)->gameObject();
    if (auto* puppet = rig->GetComponent<PuppetGlobalControl>()) puppet->flip = true;
    anim = rig->GetComponent<RavenAnim>();
    if (auto* r = rig->GetComponent<Raven>()) beak = r->beak;
  }
  Raven_Beak::canCraw = false;  // no random caws in the basement
  if (Transform* a = anchorSphere.get(); a && a->childCount() > 0) {
    if (auto* sr = a->GetChild(0)->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
  }
}

// Jumps layer 0's current state to the fraction u, so 0.5 shows the middle of the path.
void RavenSummoner::PoseFlight(float u) {
  Animator* a = animator.get();
  if (!a || a->layerCount() == 0) return;
  a->Play(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, u);
}

void RavenSummoner::OnEnable() {
  if (!raven) MakeRaven();
  if (GameObject* r = raven.get()) r->SetActive(isInTheRoom);
  PoseFlight(ravenIsGone ? 1.0f : 0.0f);
  // Speed 0 keeps the animator from running on by itself between the calls to PoseFlight.
  if (Animator* a = animator.get()) a->speed = 0;
}

void RavenSummoner::EndBlock() {
  if (!blocking_) return;
  blocking_ = false;
  CutScene::IsPlaying = false;
}

void RavenSummoner::OnDisable() {
  // The flight goes with the room; so does its block, and only its own.
  EndBlock();
}

void RavenSummoner::ComeInRavenCome(Transform* lizard) {
  Debug::Log(StringPimp::B_Pink("Come in little Raven come!"));
  GameObject* r = raven.get();
  if (r && lizard && pickPoint) {
    // Offsets the copy by the gap between pick point and lizard: with the lizard at x 3 and the
    // pick point at x 1, local x becomes 2.
    r->transform()->SetLocalPosition(lizard->position() - pickPoint->position());
  }
  if (FlatTreasure* f = treasure.get()) f->RemoveLizard();
  isInTheRoom = true;
  if (r) r->SetActive(true);
  for (SoundAndTime& s : sounds) s.played = false;
  // A summons during a flight keeps the block already held; the older routine leaves without
  // releasing it.
  if (!blocking_) {
    blocking_ = true;
    CutScene::IsPlaying = true;
  }
  StartRoutine(Sequence(Ref<Transform>(lizard), ++run_));
}

Routine RavenSummoner::Sequence(Ref<Transform> lizard, int run) {
  // Noted at the start, so the pick still goes ahead and RavenPick is still called if the lizard
  // is destroyed on the way.
  const bool withLizard = static_cast<bool>(lizard);
  Ref<SpriteRenderer> lizardSprite;
  if (Transform* l = lizard.get()) lizardSprite = l->GetComponent<SpriteRenderer>();
  float t = 0;
  while (true) {
    if (run != run_) co_return;  // a newer summons restarted the path
    t += Time::deltaTime();
    const float u = Mathf::Clamp01(t / animLength);
    if (RavenAnim* a = anim.get()) {
      a->flying = flightCurve.Evaluate(u);
      a->landing = landCurve.Evaluate(u);
      a->picking = pickCurve.Evaluate(u);
    }
    if (Raven_Beak* b = beak.get()) b->lerp = beakCurve.Evaluate(u);
    PoseFlight(u);
    for (SoundAndTime& s : sounds) s.PlayIfNotPlayed(t, raven.get());
    // Nothing here clears eatenLizzard, so a later summons flies the path without a second pick.
    if (t >= kPickTime && withLizard && !eatenLizzard) {
      eatenLizzard = true;
      if (Transform* l = lizard.get(); l && beak) l->SetParent(beak->transform(), true);
      if (LizardAnimFall* f = fallAnim.get()) f->RavenPick();
    }
    // Read anew each frame, before the pick too, so the lizard stays one step in front of the beak
    // if the beak's order changes.
    if (SpriteRenderer* sr = lizardSprite.get(); sr && beak)
      sr->SetSortingOrder(beak->SortOrder() + 1);
    co_await NextFrame();
    // Tested after the wait, so the end pose at u = 1 gets its own frame before the block is
    // lifted.
    if (t >= animLength) break;
  }
  ravenIsGone = true;
  EndBlock();
}

}  // namespace game
