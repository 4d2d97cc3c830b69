/*
 * Drives the wheel from the pointer until enough fast turning has been gathered, then at a
 * constant speed. While not running, Update passes the turn Drag reports, or 0 without a drag, to
 * Measure, which smooths it into a speed, adds up the time above the threshold, releases the puffs
 * and finally calls StartRunning. The drag and the running machine both keep the wheel's turn in
 * rot, whereas the tap wiggle poses the wheel directly. Pistons and the machine animation are fed
 * from the wheel's angle and speed at the end of Update.
 */
#include "levels/level1/steam_machine.h"

#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/sphere_collider.h"
#include "framework/core/horvik_math.h"
#include "framework/core/string_pimp.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/machine_anim.h"
#include "levels/level1/piston_anim.h"
#include "levels/level1/sm_text_manager.h"
#include "levels/level1/steam_trail.h"

namespace game {

using namespace engine;

namespace {

// Only built when the developer's trace is on: these lines come every frame.
void Trace(const char* what) {
  if (!Debug::DebugMessages()) return;
  Debug::LogDebug(StringPimp::B_Orange(std::string(what) + std::to_string(Time::frameCount())));
}

Vector3 Flat(Vector2 v) { return {v.x, v.y, 0}; }

}  // namespace

void SteamMachine::Awake() {
  if (Transform* w = wheel.get()) {
    coll = w->gameObject()->GetComponent<SphereCollider>();
    plane = Plane(Vector3::forward, w->position());
  } else {
    Debug::LogWarning("SteamMachine on {0}: no wheel; the machine can't be turned",
                      gameObject()->name());
  }
  if (wheel && !coll) {
    Debug::LogWarning("SteamMachine on {0}: the wheel has no sphere collider",
                      gameObject()->name());
  }
  if (GameObject* prefab = puffPrefab.get()) {
    for (Ref<GameObject>& puff : puffs) {
      GameObject* copy = Instantiate(prefab, transform(), false);
      copy->SetActive(false);
      puff = copy;
    }
  }
  // A restored game: the machine runs from the first frame, without the start's effects.
  if (IsRunning) running = true;
}

void SteamMachine::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { TappedCollider(collider, tapStart); });
  if (IsRunning) AudioManager::Instance()->TriggerEvent("steam_machine_run_start", gameObject());
}

void SteamMachine::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Leaving cuts the rises short (their routines end with the room): they count as done.
  for (float& lerp : puffLerps) {
    if (lerp > 0) lerp = 1;
  }
  // Nor does a drag outlive the room: its release would never be seen.
  touching = false;
  grabPending_ = false;
}

Vector2 SteamMachine::GetTouchDir() const {
  const Camera* cam = Camera::main();
  const Transform* w = wheel.get();
  if (!cam || !w) return {0, 0};
  const Ray ray = cam->ScreenPointToRay(Input::mousePosition());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return {0, 0};
  const Vector3 d = ray.GetPoint(enter) - w->position();
  return {d.x, d.y};
}

void SteamMachine::Grab(Vector3 up) {
  const Quaternion look = Quaternion::LookRotation(Vector3::forward, up);
  // Stores the turn from the pointer's direction to the wheel's up, so that offset * look gives
  // the wheel's present pose and nothing jumps. With the pointer straight up and the wheel at 90
  // degrees, offset is 90; a pointer moved to -10 then asks for 80.
  offset = Quaternion::FromToRotation(look * Vector3::up, wheel.get()->rotation() * Vector3::up);
}

void SteamMachine::TappedCollider(Collider* collider, bool tapStart) {
  // The null test matters when coll is empty: a null collider would otherwise compare equal to it.
  if (running || !tapStart || !collider || collider != coll.get()) return;
  touching = true;
  Trace("Touching ");
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("steam_wheel_turn_start", gameObject());
  audio->TriggerEvent("intr_press_bre", gameObject());
  mouseDownPosition = Controll::PointerPosition();
  const Vector2 dir = GetTouchDir();
  // A press right on the centre has no direction to hold on to yet.
  grabPending_ = dir.sqrMagnitude() == 0;
  if (!grabPending_) Grab(Flat(dir).normalized());
}

bool SteamMachine::Drag(float& turned) {
  turned = 0;
  AudioManager* audio = AudioManager::Instance();
  // Release is looked at before any turning, and touching is cleared before the wiggle starts
  // because ThereAndBackAgain refuses to run during a drag.
  if (Input::GetMouseButtonUp(0)) {
    audio->TriggerEvent("steam_wheel_turn_stop", gameObject());
    touching = false;
    if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
      StartRoutine(ThereAndBackAgain(kWiggle));
    }
    return false;
  }
  const Vector3 d = Flat(GetTouchDir());
  if (fingerDistanceBreak && d.sqrMagnitude() > breakDistance * breakDistance) {
    touching = false;
    audio->TriggerEvent("steam_wheel_turn_stop", gameObject());
    return false;
  }
  // On the centre the pointer gives no direction: this frame turns nothing.
  if (d.sqrMagnitude() == 0) return true;
  const Vector3 up = d.normalized();
  if (grabPending_) {
    grabPending_ = false;
    Grab(up);
    return true;
  }
  Transform* w = wheel.get();
  const Quaternion look = Quaternion::LookRotation(Vector3::forward, up);
  const Quaternion target = offset * look;
  // At 60 frames per second the factor is 30 / 60 = 0.5, so the wheel covers half the remaining
  // angle in a frame.
  const Quaternion candidate = Quaternion::Slerp(rot, target, kFollow * Time::deltaTime());
  float z = Quaternion::FromToRotation(rot * Vector3::up, candidate * Vector3::up).eulerAngles().z;
  // Euler angles come back as 0 to 360, so a clockwise turn of 5 degrees reads 355 and becomes -5
  // here.
  if (z > 180) z -= 360;
  if (z < 0) {
    rot = candidate;
    turned = z;
  } else {
    // Never backwards: the grab is taken again where the wheel stands, so the next
    // forward stretch goes on from here without a jump.
    Grab(up);
  }
  w->SetRotation(rot);
  w->SetEulerAngles({0, 0, w->eulerAngles().z});
  return true;
}

// Runs without a drag too, with turned at 0, so the speed dies away gradually and time may still
// be gathered until it falls to activationSpeed.
void SteamMachine::Measure(float turned) {
  const float dt = Time::deltaTime();
  const float sample = dt > 0 ? Mathf::Abs(turned / dt) : 0.0f;
  // At 60 frames per second a turn of -6 degrees is a sample of 360; starting from 0, the factor 5
  // / 60 brings the reading to 30.
  currentSpeedRead = Mathf::Lerp(currentSpeedRead, sample, kSpeedSmooth * dt);
  mapSpeed = HelperFunctions::Map(currentSpeedRead, 0, 1000, 0, 1);
  AudioManager::Instance()->SetRTPC("drag_speed", mapSpeed, gameObject());
  if (currentSpeedRead <= activationSpeed) return;

  activeTime += dt;
  // Puffs at one, two, three and four quarters of the time; a frame passing two
  // quarters at once shows only the later one.
  const float quarter = 0.25f * activationTime;
  // With activationTime 4 a quarter is 1 second: at 2.3 seconds q is 2 and the second puff, index
  // 1, is due. The cap of 5 bounds the value before the cast, and a time of 0 goes straight to the
  // last puff.
  const int q =
      quarter > 0 ? static_cast<int>(std::floor(Mathf::Min(activeTime / quarter, 5.0f))) : kPuffs;
  const int puff = Mathf::Min(q - 1, kPuffs - 1);
  if (puff >= 0 && puff > puffCounter) {
    puffCounter = puff;
    if (GameObject* p = puffs[static_cast<std::size_t>(puff)].get()) p->SetActive(true);
    StartRoutine(PuffAnim(puff));
    if (playCrazySound) AudioManager::Instance()->TriggerEvent("steam_puffing", gameObject());
  }
  if (activeTime > activationTime) StartRunning();
}

void SteamMachine::StartRunning() {
  running = true;
  if (!firstSound) StartSound();
  if (SMTextManager* counter = textMan.get()) counter->AddInt();
  if (SteamTrail* trail = steamTrail.get()) {
    trail->active = true;
    if (trail->gameObject()->activeInHierarchy()) trail->StartRoutine(trail->PumpOut());
  }
}

void SteamMachine::Update() {
  Transform* w = wheel.get();
  if (!w) return;
  const float dt = Time::deltaTime();
  if (!running) {
    float turned = 0;
    if (touching && !Drag(turned)) return;  // the frame a drag ends measures and poses nothing
    Measure(turned);
  } else {
    // The minus sign keeps the running wheel going the way a drag turns it, since Drag accepts
    // negative z alone.
    rot = rot * Quaternion::AngleAxis(-(runSpeed * dt), Vector3::forward);
    w->SetRotation(rot);
  }
  const float z = w->localEulerAngles().z;
  for (const Ref<PistonAnim>& p : pistons) {
    if (PistonAnim* piston = p.get()) piston->SetAngle(-z);
  }
  if (MachineAnim* a = anim.get()) {
    a->animSpeed = (running ? runSpeed : Mathf::Min(currentSpeedRead, 1250.0f)) / 1000.0f;
  }
}

void SteamMachine::Stop() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("steam_machine_run_stop", gameObject());
  audio->TriggerEvent("steam_wheel_turn_stop", gameObject());
}

void SteamMachine::StartSound() {
  AudioManager::Instance()->TriggerEvent("steam_machine_run_start", gameObject());
  firstSound = true;
  // Set ahead of the save, which would otherwise record a machine that hasn't started.
  IsRunning = true;
  SaveSystem::Save();
}

Routine SteamMachine::PuffAnim(int puffIndex) {
  // A reference into puffLerps, so each step is visible to whoever reads the puff's rise. At 0.35
  // per second the rise takes about 2.9 seconds.
  float& lerp = puffLerps[static_cast<std::size_t>(puffIndex)];
  float t = 0;
  while (t < 1) {
    t = Mathf::Clamp01(t + kPuffRise * Time::deltaTime());
    lerp = t;
    co_await NextFrame();
  }
  lerp = 1;
}

// Swings the wheel out to angle and back by running elapsed up past duration and then down to 0,
// about 0.4 seconds in all at the default 0.2. A zero duration is turned away because elapsed is
// divided by it.
Routine SteamMachine::ThereAndBackAgain(float angle) {
  if (!wheel || touching || duration <= 0) co_return;
  const Quaternion from = wheel.get()->rotation();
  const Quaternion to = from * Quaternion::AngleAxis(angle, Vector3::forward);
  float elapsed = 0;
  bool back = false;
  while (true) {
    elapsed += back ? -Time::deltaTime() : Time::deltaTime();
    if (elapsed > duration) back = true;
    if (back && elapsed / duration <= 0) co_return;
    Transform* w = wheel.get();
    if (!w) co_return;
    Trace("Animating Wheel ");
    w->SetRotation(Quaternion::Slerp(from, to, Mathf::Clamp01(elapsed / duration)));
    if (touching) co_return;
    co_await NextFrame();
  }
}

}  // namespace game
