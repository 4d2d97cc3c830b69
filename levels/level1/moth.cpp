/*
 * Brings the moth along its path to the bulb and then keeps it hopping there, with one writer of
 * its pose at a time. ComeIn sets the state to Flight, and LateUpdate advances the flight until
 * the landing knocks on the bulb and adds to the text counter. After that LateUpdate either holds
 * the moth on its spot or starts PointFlight, which moves the transform itself while the state is
 * Crazy and hands it back as OnBulb. Update only beats the wings, scaled by values that short
 * routines change.
 */
#include "levels/level1/moth.h"

#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/bulb_collider.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/sm_text_manager.h"

namespace game {

using namespace engine;

namespace {

void SetWing(const Ref<Transform>& wing, float yDegrees) {
  if (Transform* t = wing.get()) t->SetLocalEulerAngles({0, yDegrees, 0});
}

}  // namespace

void Moth::ComeIn() {
  AudioManager::Instance()->TriggerEvent("steam_moth_fly_start", gameObject());
  flight = 1;
  state = MothState::Flight;
  NoTapWhileFlying = true;
}

// The lean comes to 45 * |y| / bulbRadius degrees, negative where x and y differ in sign. With a
// radius of 0.2, the spot (0.1, 0.1) gives 22.5 and (-0.1, 0.1) gives -22.5. A radius of 0 gives
// no lean.
void Moth::CalcuateBulbAngle() {
  const Vector3 u = bulbPoint.normalized();
  const float dx = Vector3::Dot(u, Vector3::right);
  const float dy = Vector3::Dot(u, Vector3::up);
  const float s = (dx != 0 && dy != 0 && (dx < 0) != (dy < 0)) ? -1.0f : 1.0f;
  const float reach = bulbRadius > 0 ? bulbPoint.magnitude() / bulbRadius : 0.0f;
  bulbAngle = Quaternion::AngleAxis(Mathf::Abs(dy) * 45.0f * s * reach, Vector3::forward);
}

void Moth::NewSpot() {
  const Vector2 p = Random::insideUnitCircle() * bulbRadius;
  bulbPoint = Vector3(p.x, p.y, 0);
  CalcuateBulbAngle();
}

// The offset is turned with the bulb but not scaled by it, so bulbRadius stays in world units.
// Without a bulb the moth's own position comes back, which makes blends toward the spot hold
// still.
Vector3 Moth::SpotPosition() const {
  const Transform* b = bulb.get();
  return b ? b->position() + b->rotation() * bulbPoint : transform()->position();
}

Quaternion Moth::SpotRotation() const {
  const Transform* b = bulb.get();
  return b ? b->rotation() * bulbAngle : transform()->rotation();
}

void Moth::SetOntoSpot() { transform()->SetPositionAndRotation(SpotPosition(), SpotRotation()); }

void Moth::Awake() {
  // With the lamp already on, the moth starts as landed, so no flight is flown and no find is
  // counted.
  if (LightBulbSwitch::SwitchedOn) {
    flightLerp = 1;
    state = MothState::OnBulb;
  }
  if (!bulb || !mothPath) {
    Debug::LogWarning("Moth '{0}': {1} missing; it stays where it is", gameObject()->name(),
                      bulb ? "path" : "bulb");
  }
}

void Moth::OnEnable() {
  NewSpot();
  // Routines cut off by leaving the room left their values half way.
  ++exiteCall;
  // The new numbers no longer match those held by older routines, which then leave flight and
  // exitement alone.
  ++flightCall;
  exitement = 1;
  if (state == MothState::Flight) {
    flight = 1;
  } else if (state == MothState::OnBulb || state == MothState::Crazy) {
    // LateUpdate does nothing in Crazy, so a moth whose hop was cut off would hang there for good
    // unless it went back to OnBulb.
    state = MothState::OnBulb;
    flight = 0;
  }
}

void Moth::Start() {
  if (const Spline* path = mothPath.get()) {
    const Placement start = path->GetPlacement(0);
    startFlightPos = start.pos;
    startFlightRot = start.rot;
  } else {
    startFlightPos = transform()->position();
    startFlightRot = transform()->rotation();
  }
  // The follower begins at the path's start; from its zero default it would sweep in from the
  // world origin.
  flightPos = startFlightPos;
  flightRot = startFlightRot;
  if (state == MothState::None || state == MothState::Flight) {
    transform()->SetPositionAndRotation(startFlightPos, startFlightRot);
  } else {
    SetOntoSpot();  // a restored lamp: its first hop starts on the bulb
  }
}

void Moth::Update() {
  // The clock adds up steps instead of multiplying total time, so a change of exitement alters the
  // speed without a jump in the wing pose.
  wingTime += Time::deltaTime() * flapSpeed * exitement;
  // Sine is mapped to 0..1, so at full flight and a range of 60 the wing swings between 0 and 60
  // degrees; flight 0 folds it to 0.
  const float a = flight * flapRange * (Mathf::Sin(wingTime) * 0.5f + 0.5f);
  const float b = flight * flapRange * (Mathf::Sin(wingTime + flapOffset) * 0.5f + 0.5f);
  SetWing(f1, -a);
  SetWing(f2, a);
  SetWing(b1, -b);
  SetWing(b2, b);
}

void Moth::LateUpdate() {
  switch (state) {
    case MothState::Flight:
      FlightStep();
      if (state == MothState::OnBulb) OnBulbStep();  // landed this frame
      break;
    case MothState::OnBulb:
      OnBulbStep();
      break;
    case MothState::None:
    case MothState::Crazy:
      break;
  }
}

void Moth::FlightStep() {
  const float dt = Time::deltaTime();
  flightLerp += dt * flightSpeed;
  // Leaving Flight here makes the knock and the count happen once per flight. At a speed of 0.25
  // this point comes after four seconds.
  if (flightLerp >= 1) {
    flightLerp = 1;
    if (BulbCollider* body = bulbCollider.get()) body->MothImpact(bulbPoint);
    state = MothState::OnBulb;
    NoTapWhileFlying = false;
    if (SMTextManager* counter = textMan.get()) counter->AddInt();
  }
  if (const Spline* path = mothPath.get()) {
    const Placement p = path->GetPlacement(flightLerp);
    flightPos = Vector3::Lerp(flightPos, p.pos, 15 * dt);
    flightRot = Quaternion::Slerp(flightRot, p.rot, 15 * dt);
  }
  // Position blends to the spot over the last tenth of the path, rotation over the last three
  // tenths: at 0.85 the turn is half done and the move has not begun. Both reach 1 at the end, so
  // the moth lands exactly on its spot.
  const float k1 = Mathf::Clamp((flightLerp - 0.9f) * 10.0f, 0.0f, 1.0f);
  const float k2 =
      Mathf::SmoothStep(0, 1, Mathf::Clamp((flightLerp - 0.7f) * 3.3333333f, 0.0f, 1.0f));
  // The path's right axis runs along it; the moth's body points a quarter turn from that.
  const Quaternion along = flightRot * Quaternion::AngleAxis(-90, Vector3::forward);
  transform()->SetPositionAndRotation(Vector3::Lerp(flightPos, SpotPosition(), k1),
                                      Quaternion::Slerp(along, SpotRotation(), k2));
}

void Moth::OnBulbStep() {
  if (!chill) {
    StartRoutine(PointFlight());
    return;
  }
  // A rest lasts at least 0.8 seconds of real time; after that each frame has a small chance of
  // ending it, so rests vary in length.
  if (Time::realtimeSinceStartup() - chillTime > 0.8f && Random::Range(0, 30) == 0) {
    StartRoutine(PointFlight());
  } else {
    // Set again each frame so that the resting moth follows a bulb that moves.
    SetOntoSpot();
  }
}

Routine Moth::PointFlight() {
  // Crazy keeps LateUpdate from moving the moth or starting a second hop.
  state = MothState::Crazy;
  StartRoutine(SetFlight(1));
  const Vector3 startPos = transform()->position();
  const Quaternion startRot = transform()->rotation();
  NewSpot();
  StartRoutine(Exitement());
  const float duration = Random::Range(0.275f, 0.475f);
  const float betweenAngle = static_cast<float>(Random::Range(-45, 45));
  const float tiltAngle = static_cast<float>(Random::Range(-10, 10));
  const float awayDist = Random::Range(1.35f, 2.15f);
  float time = 0;
  while (time < duration) {
    time += Time::deltaTime();
    const float t = Mathf::Min(time / duration, 1.0f);
    // Out from the bulb and back: 1 at t of about 0.71, 0 again at 1.
    const float v = Mathf::SmoothStep(0, 1, Mathf::PingPong(2 * t * t, 1));
    // awayDist multiplies the spot's distance from the bulb's middle and is no length itself: a
    // spot 0.1 out with awayDist 2 swings 0.2 units away at the peak.
    const Vector3 away =
        (Quaternion::AngleAxis(t * tiltAngle, Vector3::forward) * bulbPoint) * (awayDist * v);
    const Vector3 pos =
        Vector3::Lerp(startPos, SpotPosition(), Mathf::SmoothStep(0, 1, Mathf::Pow(t, 1.2f))) +
        away;
    const Quaternion rot = Quaternion::Slerp(startRot, SpotRotation(),
                                             Mathf::SmoothStep(0, 1, 1 - Mathf::Pow(1 - t, 1.5f))) *
                           Quaternion::AngleAxis(v * betweenAngle, Vector3::forward);
    // The spot is worked out anew on each pass, so the hop still ends on a bulb that has moved.
    transform()->SetPositionAndRotation(pos, rot);
    co_await NextFrame();
  }
  SetOntoSpot();
  state = MothState::OnBulb;
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("steam_moth_fly_stop", gameObject());
  audio->TriggerEvent("steam_moth_fly_land", gameObject());
  if (BulbCollider* body = bulbCollider.get()) body->MothImpact(bulbPoint);
  if (Random::Range(0, 5) != 0) {
    chill = false;
  } else {
    chill = true;
    chillTime = Time::realtimeSinceStartup();
    StartRoutine(SetFlight(0));
  }
}

// Changes the amplitude over two frames: at 60 frames a second, 0 to 1 goes through about 0.83.
// The second write is dropped if a newer call has begun.
Routine Moth::SetFlight(float goal) {
  const std::uint32_t call = ++flightCall;
  flight = Mathf::Lerp(flight, goal, 50 * Time::deltaTime());
  co_await NextFrame();
  if (call == flightCall) flight = goal;
}

// Falls from 1.3 to 1 at 0.75 a second, so the faster beat lasts about 0.4 seconds.
Routine Moth::Exitement() {
  const std::uint32_t call = ++exiteCall;
  exitement = 1.3f;
  while (exitement > 1 && call == exiteCall) {
    exitement -= 0.75f * Time::deltaTime();
    co_await NextFrame();
  }
  if (call == exiteCall) exitement = 1;
}

void Moth::OnDisable() {
  // A hop cut off here needs nothing, as OnEnable returns Crazy to OnBulb.
  if (state != MothState::Flight) return;
  // Lands at once, without the knock on the bulb and without counting the find.
  SetOntoSpot();
  flightLerp = 1;
  state = MothState::OnBulb;
  NoTapWhileFlying = false;
}

}  // namespace game
