/*
 * Lets a hanging rope drop once and fades in the text along it. Enable lays the rope out from
 * HasFallen: either held still and tappable, or posed as fallen with its colliders off. A tap on
 * one of its colliders leads through LetFall, which frees the bodies, saves and starts TextFade.
 * HasFallen is static, so it outlives this object and a later Enable finds the fallen pose.
 */
#include "levels/level2/house_rope.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/platform/application.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/solved_texts.h"

namespace game {

using namespace engine;

void HouseRope::Enable() {
  if (!Application::isPlaying()) return;
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
  // Rebuilt on each Enable with one entry per joint, empty where the joint or its body is missing,
  // so indices match those of joints.
  rigidbodys.clear();
  for (const Ref<Transform>& joint : joints) {
    Transform* j = joint.get();
    rigidbodys.push_back(j ? Ref<Rigidbody2D>(j->GetComponent<Rigidbody2D>()) : Ref<Rigidbody2D>());
  }
  SplineText* t = text.get();
  if (!HasFallen) {
    if (t) {
      t->bVis = 0;
      t->visiblity = 1;
    }
    for (const Ref<Rigidbody2D>& body : rigidbodys) {
      if (Rigidbody2D* b = body.get()) b->SetIsKinematic(true);
    }
    SetColliders(true);
    return;
  }
  // As it fell: the first joint turned over, the rest straight on from it.
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (Transform* j = joints[i].get())
      j->SetLocalEulerAngles(Vector3(0, 0, i == 0 ? kFirstJointAngle : 0));
  }
  if (t) {
    t->bVis = 1;
    // Once the texts are solved the fallen rope stays but its text is hidden, and its typeset is
    // switched off too.
    t->visiblity = SolvedTexts::Solved ? 0 : 1;
    if (SolvedTexts::Solved) {
      if (Typeset* ts = t->typeset.get()) ts->SetEnabled(false);
    }
  }
  SetColliders(false);
}

void HouseRope::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // CutSceneHold clears this only after its wait, so a disable during the hold has to clear it
  // here.
  animating = false;
}

void HouseRope::onTappedCollider(Collider* collider, bool tapStart) {
  // Acts on the call that is not the start of a tap, and only until the first fall.
  if (tapStart || HasFallen || !collider) return;
  bool ours = false;
  for (const Ref<Collider>& c : clickCollider) ours = ours || c.get() == collider;
  if (!ours) return;
  AudioManager::Instance()->TriggerEvent("_01basement_rope_fall", gameObject());
  LetFall();
  if (VerticalSwipeCam* cam = verticalCam.get()) cam->AnimateToHeight(0);
}

void HouseRope::LetFall() {
  for (const Ref<Rigidbody2D>& body : rigidbodys) {
    if (Rigidbody2D* b = body.get()) b->SetIsKinematic(false);
  }
  StartRoutine(TextFade());
  // Set before the save so that the fall is part of what gets written.
  HasFallen = true;
  SaveSystem::Save();
  SetColliders(false);
}

Routine HouseRope::CutSceneHold() {
  animating = true;
  co_await WaitForSeconds(kHoldSeconds);
  animating = false;
}

Routine HouseRope::TextFade() {
  // The hold runs beside the fade, not before it: the text is done after about 0.4 + 1 / 1.75 =
  // 0.97 s, while animating stays true for 4 s.
  StartRoutine(CutSceneHold());
  co_await WaitForSeconds(kRevealDelay);
  float lerp = 0;
  while (true) {
    lerp += Time::deltaTime() * kRevealSpeed;
    if (SplineText* t = text.get()) t->bVis = Mathf::SmoothStep(0, 1, lerp);
    co_await NextFrame();
    // Tested after the write, so the last value written comes from a lerp of at least 1.
    if (lerp >= 1) break;
  }
}

void HouseRope::SetColliders(bool on) {
  for (const Ref<Collider>& c : clickCollider) {
    if (Collider* col = c.get()) col->SetEnabled(on);
  }
}

MeshText* HouseRope::meshText() {
  SplineText* t = text.get();
  return t ? &t->meshText : nullptr;
}

void HouseRope::SetBlockedChars(int count) {
  if (SplineText* t = text.get()) t->BlockedChars = count;
}

}  // namespace game
