/*
 * Moves a bug along a path of treads and risers and runs its cycle. Awake lays the path from
 * bottom to top; SetLerp turns a fraction of it into a distance and offers that to the steps until
 * one places the bug. ComeDown starts LerpLerp down; at the bottom a tap runs WindUp, then
 * TurnAround, then LerpLerp up. The flags animating, onTop and NoTapWhileClimbing carry the state
 * between these routines, and animTime, which they advance, drives the limbs in Update.
 */
#include "effects/stair_bug.h"

#include <utility>

#include "effects/beetle_limbs.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/sound/audio_manager.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kTop = 0.99f;        // of the path: resting on top
constexpr float kBottom = 0.025f;    // resting at the bottom
constexpr float kWalkSpeed = 0.15f;  // of the walk per second: 6.67 s
constexpr float kTurnSpeed = 1.6f;   // of the turn-round per second
constexpr float kKeySpeed = 320;     // degrees per second while the bug moves

Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); }

}  // namespace

const Quaternion StairBug::Step::rotA = Quaternion::AngleAxis(-90, Vector3::right);
const Quaternion StairBug::Step::rotB = Quaternion::AngleAxis(-45, Vector3::right);

StairBug::Step::Step(const Vector3& a, const Vector3& b, float start, engine::Transform* stairsT,
                     engine::Transform* bugT, engine::Transform* anglerT,
                     engine::Transform* elevatorT, bool isFlat, engine::AnimationCurve step,
                     engine::AnimationCurve angle)
    : pointA(a),
      pointB(b),
      startLength(start),
      length(Vector3::Distance(a, b)),
      stairs(stairsT),
      bug(bugT),
      angler(anglerT),
      elevator(elevatorT),
      flat(isFlat),
      stepCurve(std::move(step)),
      angleCurve(std::move(angle)) {}

bool StairBug::Step::LerpStep(float dist, const Vector3& steer, const Quaternion& steerRot,
                              const Quaternion& turnRot) const {
  // Half-open, so an edge belongs to the step after it. At fraction 1 no step accepts, and the bug
  // keeps its last pose.
  if (dist < startLength || dist >= startLength + length) return false;
  // Eased within every step: the bug pauses briefly at each edge.
  const float c =
      Mathf::SmoothStep(0, 1, Mathf::InverseLerp(startLength, startLength + length, dist));
  const Vector3 world = Vector3::Lerp(pointA, pointB, c) + StairBug::bugOffset;
  engine::Transform* b = bug.get();
  const engine::Transform* s = stairs.get();
  if (b) b->SetLocalPosition((s ? s->InverseTransformPoint(world) : world) + steer);
  // k is 1 at both edges and 0 in the middle. With the default linear stepCurve both edges give
  // rotB, so neighbouring steps join without a jump; c = 0.25 gives k = 0.5 and w = 0.5, a pitch
  // of -22.5 degrees on a tread and -67.5 on a riser.
  const float k = c < 0.5f ? 1 - 2 * c : 2 * (c - 0.5f);
  const float w = stepCurve.Evaluate(1 - k);
  const Quaternion pitch = Quaternion::Slerp(flat ? Quaternion::identity : rotA, rotB, 1 - w);
  if (engine::Transform* a = angler.get()) a->SetLocalRotation(pitch * turnRot * steerRot);
  return true;
}

void StairBug::Awake() {
  wingrots[0] = wings[0] ? wings[0]->localRotation() : Quaternion::identity;
  wingrots[1] = wings[1] ? wings[1]->localRotation() : Quaternion::identity;
  steps.clear();
  totalLength = 0;
  const engine::Transform* scaler = stairScaler.get();
  Vector3 point(0, 1.5f, 0.5f);  // in the unit staircase
  // Even steps are treads, odd ones risers: nine treads and eight risers lead from (0, 1.5, 0.5)
  // to (0, 9.5, 9.5).
  for (int i = 0; i < stepCount; ++i) {
    const bool flat = i % 2 == 0;
    const Vector3 next = point + (flat ? Vector3(0, 0, 1) : Vector3(0, 1, 0));
    const Vector3 a = scaler ? scaler->TransformPoint(point) : point;
    const Vector3 b = scaler ? scaler->TransformPoint(next) : next;
    steps.emplace_back(a, b, totalLength, stairs.get(), transform(), bugAngler.get(),
                       bugEleavator.get(), flat, stepCurve, stepElevateCurve);
    totalLength += steps.back().length;
    point = next;
  }
  const Vector3 scale = transform()->localScale();
  // Must be set before the SetLerp below, which adds it to the path point. It is static, so all
  // bugs share the last value.
  bugOffset = {0, 0.5f * scale.y, -0.5f * scale.z};
  animating = false;
  onTop = true;
  SetLerp(kTop, true);
}

void StairBug::OnEnabled() {
  animating = false;
  SetLerp(onTop ? kTop : kBottom, true);
}

void StairBug::SetLerp(float lerp, bool up) {
  // A curve value of 1 means no steering; 1.5 with a steerAmount of 0.2 shifts the bug by 0.1.
  const Vector3 steer = Vector3::right * ((steerCurve.Evaluate(lerp) - 1) * steerAmount);
  const Quaternion steerRot = Yaw((steerRotCurve.Evaluate(lerp) - 1) * steerRotAmount);
  const Quaternion turnRot = Yaw(turnAngle);
  const float dist = totalLength * lerp;
  int accepted = -1;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (steps[static_cast<std::size_t>(i)].LerpStep(dist, steer, steerRot, turnRot)) {
      accepted = i;
      break;
    }
  }
  if (accepted < 0 || accepted == currentStep) return;
  currentStep = accepted;
  // One impact per stair: entering a riser going up, a tread going down.
  if (up == (accepted % 2 == 1)) Post("cs_bug_move_impact");
}

void StairBug::Update() { PaddleBeetleLimbs(legsA, legsB, wings, wingrots, animTime); }

void StairBug::TapReaction() {
  // onTop stays true until the descent ends, and animating lasts from the winding to the end of
  // the climb, so a tap counts only at rest at the bottom.
  if (animating || onTop) return;
  StartRoutine(WindUp());
}

void StairBug::ComeDown() {
  NoTapWhileClimbing = true;
  StartRoutine(LerpLerp(false));
}

void StairBug::Post(const char* event) {
  engine::Transform* emitter = bugAngler.get();
  AudioManager::Instance()->TriggerEvent(event, emitter ? emitter->gameObject() : gameObject());
}

engine::Routine StairBug::WindUp() {
  NoTapWhileClimbing = true;
  animating = true;
  for (int turn = 0; turn < 3; ++turn) {
    Post("cs_bug_wind_up");
    const float start = windyAngle;
    float t = 0;
    do {
      t += 2 * engine::Time::deltaTime();
      // The three turns take the key back by 540 degrees in all; the walk then adds to the angle,
      // so the key runs the other way.
      windyAngle = Mathf::SmoothStep(start, start - 180, t);
      if (engine::Transform* key = windy.get()) key->SetLocalRotation(Yaw(windyAngle));
      co_await engine::NextFrame();
    } while (t < 1);
    co_await engine::WaitForSeconds(0.2f);
  }
  Post("cs_bug_move_start");
  engine::Routine turnRound = TurnAround();
  co_await std::move(turnRound);
  StartRoutine(LerpLerp(true));
}

engine::Routine StairBug::TurnAround() {
  const float start = turnAngle;
  const float end = turnAngle + 180;
  float t = 0;
  while (t < 1) {
    const float dt = engine::Time::deltaTime();
    t += dt * kTurnSpeed;
    turnAngle = Mathf::Lerp(start, end, Mathf::SmoothStep(0, 1, t));
    // The place on the path stays the same; this call is what applies the new turnAngle to the
    // body.
    SetLerp(kBottom, true);
    // The key object jumps to this angle in the walk's first frame.
    windyAngle += dt * kKeySpeed;
    animTime += dt;
    co_await engine::NextFrame();
  }
}

engine::Routine StairBug::LerpLerp(bool up) {
  // The climb keeps the 180 degrees left by TurnAround.
  if (!up) turnAngle = 0;
  Post("cs_bug_move_start");
  animating = true;
  float t = 0;
  const float from = up ? kBottom : 1.0f;
  const float to = up ? 1.0f : kBottom;
  while (t < 1) {
    const float dt = engine::Time::deltaTime();
    t += dt * kWalkSpeed;
    SetLerp(Mathf::SmoothStep(from, to, t), up);
    const float wind = windCurve.Evaluate(t);
    animTime += dt * wind;
    // With windCurve at 1 a whole walk turns the key by about 6.67 * 320 = 2133 degrees.
    windyAngle += dt * kKeySpeed * wind;
    if (engine::Transform* key = windy.get()) key->SetLocalRotation(Yaw(windyAngle));
    co_await engine::NextFrame();
  }
  animating = false;
  onTop = up;
  NoTapWhileClimbing = false;
  Post("cs_bug_move_stop");
}

}  // namespace game
