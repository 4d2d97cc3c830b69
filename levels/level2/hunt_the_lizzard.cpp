/*
 * Drives the lizard from vase to vase and into the cage. Update watches the current vase against
 * vasePos and starts RunA or RunB once it has moved far enough. The runs never touch the
 * transform: they write target values to pos and rot, and Update eases the lizard towards them
 * each frame. The state advances only when a run completes, so an interrupted run can be started
 * again. Trapped is the static, saved flag from which Awake restores the final state.
 */
#include "levels/level2/hunt_the_lizzard.h"

#include <cmath>

#include "effects/paths/spline.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/animate_foot_steps.h"
#include "levels/level2/lizard_anim.h"
#include "levels/level2/solved_texts.h"

namespace game {

using namespace engine;

namespace {

void Post(const char* event, Component* on) {
  AudioManager::Instance()->TriggerEvent(event, on->gameObject());
}

}  // namespace

HuntTheLizzard::HuntTheLizzard()
    : startRot(Quaternion::Euler(0, 0, 55)),
      ninety(Quaternion::Euler(0, 0, -90)),
      intoCage(Quaternion::Euler(0, 0, -45)),
      inCage(Quaternion::Euler(0, 0, 5)) {}

// The text belongs to the footsteps, so this is null when either the footsteps or their text is
// unset.
MeshText* HuntTheLizzard::meshText() {
  AnimateFootSteps* f = footSteps.get();
  SplineText* t = f ? f->text.get() : nullptr;
  return t ? &t->meshText : nullptr;
}

void HuntTheLizzard::SetBlockedChars(int count) {
  AnimateFootSteps* f = footSteps.get();
  if (SplineText* t = f ? f->text.get() : nullptr) t->BlockedChars = count;
}

// OnEnable chooses its poses from state, so the saved flag has to reach state first.
void HuntTheLizzard::Awake() {
  if (Trapped) state = LizzardState::Trapped;
}

void HuntTheLizzard::SetSorting(int order) {
  if (SpriteRenderer* r = lizzardRenderer.get()) r->SetSortingOrder(order);
}

void HuntTheLizzard::CageAt(float normalizedTime) {
  if (Animator* a = cageAnimator.get()) a->Play("cagelockanim", -1, normalizedTime);
}

void HuntTheLizzard::OnEnable() {
  Transform* l = lizzard.get();
  if (!lizzardRenderer.get() && l) lizzardRenderer = l->GetComponent<SpriteRenderer>();
  if (LizardAnim* a = anim.get()) a->animate = false;
  if (AnimateFootSteps* f = footSteps.get()) {
    if (state == LizzardState::Trapped)
      f->SetLerp(1, SolvedTexts::Solved ? 0 : 1);
    else
      f->SetLerp(0, 0);
  }
  if (state == LizzardState::Trapped) {
    if (Transform* c = cage.get()) pos = c->position();
    // The pose in which RunB's last leg ends, so a restored lizard lies as a freshly caught one
    // does: 5 - 90 = -85 degrees about z.
    rot = inCage * ninety;
    if (LizardAnim* a = anim.get()) a->TrapIt();
    SetSorting(6);
    CageAt(1);
  } else {
    // vasePos is the rest position Update measures from, so it must belong to the vase that the
    // current state watches.
    Transform* vase = (state == LizzardState::Hidden ? vaseA : vaseB).get();
    if (vase) vasePos = vase->position();
    SetSorting(1);
    CageAt(0);
    // A run cut off by leaving starts again from under the vase it left.
    if (state == LizzardState::HiddenAgain) {
      if (Spline* s = hideSpline.get()) {
        const Placement p = s->GetPlacement(1);
        pos = p.pos;
        rot = p.rot * ninety;
        if (l) {
          l->SetPosition(pos);
          l->SetRotation(rot);
        }
      }
    }
  }
  // Speed 0 freezes the door at the frame CageAt has just chosen; RunB sets the speed back to 1 to
  // shut it.
  if (Animator* a = cageAnimator.get()) a->speed = 0;
}

void HuntTheLizzard::OnDisable() {
  animating = false;
  // The room's routines end with it: so must the run, or the vases are never watched again.
  running = false;
  if (LizardAnim* a = anim.get()) a->animate = false;
}

void HuntTheLizzard::Update() {
  Transform* l = lizzard.get();
  // The state stays Hidden until RunA ends, so running is what keeps a second run from starting
  // meanwhile.
  if (state == LizzardState::Hidden && !running) {
    if (Transform* v = vaseA.get(); v && Vector3::Distance(v->position(), vasePos) > kVaseMoved) {
      Post("_01basement_lizard_footstep_start", this);
      StartRoutine(RunA());
    }
  } else if (state == LizzardState::HiddenAgain && !running) {
    if (Transform* v = vaseB.get(); v && Vector3::Distance(v->position(), vasePos) > kVaseMoved) {
      Post("_01basement_lizard_footstep_start", this);
      StartRoutine(RunB());
      if (VerticalSwipeCam* cam = swipeCam.get()) cam->AnimateToHeight(0);
    }
  }
  if (!l) return;
  const float dt = Time::deltaTime();
  // Closes a share of the remaining gap each frame: at 60 frames a second, 16 / 60, or about 27
  // percent. Before the first run there is no easing; the lizard is pinned to the start of the
  // hide path.
  if (running || state != LizzardState::Hidden) {
    l->SetPosition(Vector3::Lerp(l->position(), pos, dt * adjustSpeed));
    l->SetRotation(Quaternion::Slerp(l->rotation(), rot, dt * adjustSpeed));
  } else {
    if (Spline* s = hideSpline.get()) pos = s->GetPlacement(0).pos;
    rot = startRot;
    l->SetPosition(pos);
    l->SetRotation(rot);
  }
}

Routine HuntTheLizzard::RunA() {
  if (LizardAnim* a = anim.get()) a->animate = true;
  running = true;
  CutScene::Block block;  // ends with the run, or with the routine if the room is left
  Spline* s = hideSpline.get();
  // Converts units a second into path fraction a second: a length of 56 gives 28 / 56 = 0.5, a run
  // of two seconds. With no path or no length, the huge value ends the loop after about one step.
  const float speed = s && s->length > 0 ? lizzardSpeed / s->length : 1e6f;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * speed;
    if (Spline* path = hideSpline.get()) {
      const Placement p = path->GetPlacement(t);
      pos = p.pos;
      rot = p.rot * ninety;
    }
    co_await NextFrame();
  }
  running = false;
  block.End();
  Post("_01basement_lizard_footstep_stop", this);
  state = LizzardState::HiddenAgain;
  // Has to change together with the state. Measured from the first vase's spot, the second would
  // already count as moved and RunB would start at once.
  if (Transform* v = vaseB.get()) vasePos = v->position();
  if (LizardAnim* a = anim.get()) a->animate = false;
}

namespace {

// One straight leg: t over the distance at the run's speed.
struct Leg {
  Vector3 fromPos, toPos;
  Quaternion fromRot, toRot;
  float speed;
};

// Every leg runs at the same speed whatever its length: 14 units give 28 / 14 = 2, half a second.
// Coinciding ends give the huge value instead of a division by zero.
Leg MakeLeg(Vector3 a, Quaternion ar, Vector3 b, Quaternion br) {
  const float d = Vector3::Distance(a, b);
  return {a, b, ar, br, d > 0 ? HuntTheLizzard::lizzardSpeed / d : 1e6f};
}

}  // namespace

Routine HuntTheLizzard::RunB() {
  if (LizardAnim* a = anim.get()) a->animate = true;
  animating = true;
  running = true;
  Spline* hide = hideSpline.get();
  Spline* trail = textSpline.get();
  const Placement a = hide ? hide->GetPlacement(1) : Placement(pos, rot);
  const Placement b = trail ? trail->GetPlacement(0) : a;
  // Out from under the second vase, from under it to above it.
  Leg leg = MakeLeg(a.pos, a.rot, b.pos, b.rot);
  for (float t = 0; t < 1;) {
    t += Time::deltaTime() * leg.speed;
    pos = Vector3::Lerp(leg.fromPos, leg.toPos, t);
    rot = Quaternion::Slerp(leg.fromRot, leg.toRot, t) * ninety;
    // Raises the sorting order from 1 to 6 over the leg; halfway, 3.5 rounds to 4.
    SetSorting(static_cast<int>(std::round(Mathf::Lerp(1, 6, t))));
    co_await NextFrame();
  }
  // Along the footprints, which show up behind it.
  const float speed = trail && trail->length > 0 ? lizzardSpeed / trail->length : 1e6f;
  // Runs alongside the loop below at the same speed; its opening wait keeps the text behind the
  // lizard.
  StartRoutine(ShowText(speed));
  for (float t = 0; t < 1;) {
    t += Time::deltaTime() * speed;
    if (Spline* path = textSpline.get()) {
      const Placement p = path->GetPlacement(t);
      pos = p.pos;
      rot = p.rot * ninety;
    }
    co_await NextFrame();
  }
  const Placement c = trail ? trail->GetPlacement(1) : Placement(pos, rot);
  // A missing entry or cage falls back to the point before it, which makes a leg of no length that
  // is over in about one step.
  const Vector3 d = cageEntry.get() ? cageEntry->position() : c.pos;
  const Vector3 e = cage.get() ? cage->position() : d;
  // To the cage's opening, then in; the door shuts behind it.
  for (int step = 0; step < 2; ++step) {
    // Both legs take rotations without ninety, since the loop below applies it; the first turns
    // the lizard to -45 degrees, the second to its resting 5.
    leg = step == 0 ? MakeLeg(c.pos, c.rot, d, intoCage) : MakeLeg(d, intoCage, e, inCage);
    if (step == 1) {
      if (Animator* cageAnim = cageAnimator.get()) {
        cageAnim->speed = 1;
        cageAnim->Play("cagelockanim", -1, 0);
      }
      Post("_01basement_cage_closing", this);
    }
    for (float t = 0; t < 1;) {
      t += Time::deltaTime() * leg.speed;
      pos = Vector3::Lerp(leg.fromPos, leg.toPos, t);
      rot = Quaternion::Slerp(leg.fromRot, leg.toRot, t) * ninety;
      co_await NextFrame();
    }
  }
  running = false;
  state = LizzardState::Trapped;
  // Set before the save, so the catch is written with it.
  Trapped = true;
  SaveSystem::Save();
  Post("_01basement_lizard_footstep_stop", this);
  if (LizardAnim* la = anim.get()) {
    la->animate = false;
    la->TrapIt();
  }
  // animating outlasts running by two seconds; OnDisable clears it if the room is left sooner.
  co_await WaitForSeconds(2);
  animating = false;
}

Routine HuntTheLizzard::ShowText(float speed) {
  co_await WaitForSeconds(speed * 0.16666667f);
  float textLerp = 0;
  while (textLerp < 1) {
    textLerp += Time::deltaTime() * speed;
    if (AnimateFootSteps* f = footSteps.get()) f->SetLerp(textLerp, 1);
    co_await NextFrame();
  }
}

}  // namespace game
