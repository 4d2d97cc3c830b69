/*
 * Drives the barrel from one number, time, which each tap raises by timeStep and which picks both
 * the crack pose and the stages that fire. Tapped does the stage logic at once and starts two
 * short routines for the look, while LateUpdate keeps the barrel on the rope and damps its spin.
 * OpenIt runs when time reaches kMaxTime and saves with the static OpenBottom set; a later Awake
 * that finds it set puts the scene straight into the opened state.
 */
#include "levels/level2/barrel_crash.h"

#include "effects/paths/spline.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/platform/application.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_setups.h"
#include "framework/input/controll.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/physics_bottom_sound.h"
#include "levels/level2/treasure_fall.h"

namespace game {

using namespace engine;

namespace {
float RandomSign() { return Random::Range(0, 2) == 0 ? -1.0f : 1.0f; }
}  // namespace

Transform* BarrelCrash::Root() { return transform(); }

void BarrelCrash::ClockComponents(bool on) {
  GameObject* c = clock.get();
  if (!c) return;
  if (auto* x = c->GetComponent<Clock>()) x->SetEnabled(on);
  if (auto* x = c->GetComponent<SetClockTime>()) x->SetEnabled(on);
  if (auto* x = c->GetComponent<ClockHandles>()) x->SetEnabled(on);
}

void BarrelCrash::Awake() {
  if (!OpenBottom) return;
  Debug::Log("Barrel has already been opened");
  // With the flags set and time at its end, later taps still knock the barrel but can't replay a
  // break, drop a piece or open it again.
  breakSub1 = break0 = break1 = break2 = true;
  time = kMaxTime;
  if (GameObject* b = animBottom.get()) b->SetActive(false);
  if (Transform* t = treasure.get(); t && physicsBottom) {
    t->SetParent(physicsBottom->transform(), true);
  }
  for (const EndPose& pose : endPoses) {
    Transform* t = pose.transform.get();
    if (!t) continue;
    GameObject* go = t->gameObject();
    // The physics parts go before the piece is activated, so that they can't move it off its end
    // pose; the force goes before the body it acts on.
    if (auto* f = go->GetComponent<ConstantForce>()) DestroyImmediate(f);
    if (auto* r = go->GetComponent<Rigidbody>()) DestroyImmediate(r);
    if (auto* c = go->GetComponent<Collider>()) DestroyImmediate(c);
    go->SetActive(true);
    t->SetParent(Root(), false);
    t->SetLocalPosition(pose.pos);
    t->SetLocalEulerAngles(pose.euler);
    t->SetLocalScale(pose.scale);
  }
  if (TreasureFall* fall = treasureFall.get()) fall->PlaceClockAtEndPos();
  if (GameObject* b = physicsBottom.get()) {
    if (auto* sound = b->GetComponent<PhysicsBottomSound>()) {
      sound->madeSound = true;
      sound->SetAnim();
    }
  }
  ClockComponents(false);
}

void BarrelCrash::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    if (!tapStart && collider && collider == tapCollider.get()) Tapped();
  });
  if (Animator* a = animator.get()) {
    a->speed = 0;  // posed by hand
    a->Play("breakanim", 0, time);
    a->Play("bottomopening", 1, OpenBottom ? kMaxTime : 0);
  }
  if (Spline* s = spline.get()) {
    for (const Ref<Transform>& joint : s->joints) {
      if (Transform* j = joint.get()) j->SetLocalRotation(Quaternion::identity);
    }
  }
  if (Rigidbody2D* b = barrelB.get())
    b->transform()->SetLocalPosition(Vector3::up * kBarrelBHeight);
}

void BarrelCrash::OnDisable() { Controll::onTappedCollider.Remove(this); }

void BarrelCrash::Tapped() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("_01basement_barrel_empty", gameObject());
  ++hitCount;
  // Forty steps of 0.025 make 1, which the clamp cuts to 0.9999, the value the opening test below
  // looks for.
  time = Mathf::Clamp(time + timeStep, 0.0f, kMaxTime);
  if (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::BreakBarrelAtOnce)))
    time = kMaxTime;

  StartRoutine(HitAnim(hitCount));
  StartRoutine(Squash(hitCount));

  // time is not negative here, so the first tap on an unopened barrel plays this; later taps
  // repeat it by chance, roughly one in twenty, while time is under 0.9.
  if (time >= 0 && !breakSub1) {
    audio->TriggerEvent("_01basement_lizard_fall", gameObject());
    breakSub1 = true;
  } else if (time < 0.9f && Random::Range(0, 20) == 0) {
    audio->TriggerEvent("_01basement_lizard_fall", gameObject());
  }
  if (time >= 0.4f && !break0) {
    break0 = true;
    audio->TriggerEvent("_01basement_barrel_break", gameObject());
  }
  // Reached around the 24th tap, and the next stage around the 32nd. The stages are separate
  // tests, not a chain, so a jump of time to its end fires all that are left in one tap.
  if (time >= 0.6f && !break1) {
    break1 = true;
    audio->TriggerEvent("_01basement_barrel_break", gameObject());
    BreakPiece(piece1.get(), {10, -10, -4});
  }
  if (time >= 0.8f && !break2) {
    break2 = true;
    audio->TriggerEvent("_01basement_barrel_break", gameObject());
    BreakPiece(piece2.get(), {-2, -10, -4});
  }
  if (Mathf::Approximately(time, kMaxTime) && !OpenBottom) OpenIt();

  for (Rigidbody2D* link : {barrelA.get(), barrelB.get()}) {
    if (!link) continue;
    // A link at rest may be asleep, so it is woken before the push; each gets its own random side,
    // and the two may swing together or apart.
    link->WakeUp();
    link->SetVelocity(link->velocity() + Vector2(0.5f * RandomSign(), 0));
  }
  rot += 2 * RandomSign();
}

void BarrelCrash::BreakPiece(Rigidbody* piece, const Vector3& velocity) {
  if (!piece) return;
  piece->transform()->SetParent(Root(), true);
  // It rode along with the barrel until now.
  piece->isKinematic = false;
  piece->velocity = velocity;
  // Turns the x axis by a random angle in the xy plane and scales it to 4, so 90 degrees gives a
  // spin of (0, 4, 0).
  const float degrees = static_cast<float>(Random::Range(0, 360));
  piece->angularVelocity = Quaternion::AngleAxis(degrees, Vector3::forward) * Vector3::right * 4;
}

void BarrelCrash::OpenIt() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("_01basement_barrel_break", gameObject());
  audio->TriggerEvent("event_chimes", gameObject());
  // Set before the save so that the save can include it.
  OpenBottom = true;
  SaveSystem::Save();
  if (GameObject* b = animBottom.get()) b->SetActive(false);
  if (GameObject* bottom = physicsBottom.get()) {
    bottom->transform()->SetParent(Root(), true);
    bottom->SetActive(true);
    if (auto* body = bottom->GetComponent<Rigidbody>()) body->velocity = {0, -10, 0};
    if (Transform* t = treasure.get()) t->SetParent(bottom->transform(), true);
  }
  if (TreasureFall* fall = treasureFall.get()) fall->ClockFall();
  if (VerticalSwipeCam* cam = verticalCam.get()) cam->AnimateToHeight(0);
  ClockComponents(false);
}

void BarrelCrash::LateUpdate() {
  const float dt = Time::deltaTime();
  if (Transform* b = barrel.get(); b && ropeEnd) {
    b->SetPosition(ropeEnd->position());
    b->SetRotation(ropeEnd->rotation() * Quaternion::Euler(0, 0, 180) *
                   Quaternion::Euler(0, 160, 0));
  }
  // counterRot drifts toward the opposite of rot and pushes it back like a soft spring. With rot
  // 2, counterRot 0 and dt 0.02 it becomes -0.04, and rot falls to 1.96.
  counterRot = Mathf::Lerp(counterRot, -rot, dt);
  rot += counterRot * dt * 50;
  if (Transform* t = turnBarrel.get()) t->SetLocalEulerAngles({0, rot, 0});
}

Routine BarrelCrash::HitAnim(int hit) {
  float s = 0;
  while (s < 1) {
    // A newer tap has raised hitCount and started its own routine, so this one gives up and the
    // two don't fight over the pose.
    if (hit != hitCount) co_return;
    s += Time::deltaTime() * 10;
    if (Animator* a = animator.get()) {
      // Moves from the previous crack to the new one in a tenth of a second; the first tap goes
      // from 0 to 0.025.
      a->Play("breakanim", 0, Mathf::Clamp(Mathf::Lerp(time - timeStep, time, s), 0.0f, kMaxTime));
    }
    co_await NextFrame();
  }
}

Routine BarrelCrash::Squash(int hit) {
  float s = 0;
  while (s < 1) {
    if (hit != hitCount) co_return;
    s += Time::deltaTime() * 4;
    if (Transform* b = barrel.get()) {
      const float side = xz.Evaluate(s);
      b->SetLocalScale({side, y.Evaluate(s), side});
    }
    co_await NextFrame();
  }
}

}  // namespace game
