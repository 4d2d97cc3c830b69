/*
 * A tap starts GoUpBoxes, which awaits WindUp and then feeds Pose a rising t while advancing
 * animTime, the clock that Update hands to the limb animation. The animating flag stays set after
 * the climb ends, so it also bars a second run until the next enable. The woundUp flag decides
 * where OnDisabled leaves the body.
 */
#include "puzzles/post_office_bug.h"

#include <utility>

#include "effects/beetle_limbs.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up); }

}  // namespace

void PostOfficeBug::Awake() {
  for (std::size_t i = 0; i < wings.size(); ++i) {
    if (const engine::Transform* w = wings[i].get()) wingrots[i] = w->localRotation();
  }
  animating = false;
  if (const engine::Transform* body = bugAngler.get()) euler = body->localEulerAngles();
}

void PostOfficeBug::Update() { PaddleBeetleLimbs(legsA, legsB, wings, wingrots, animTime); }

void PostOfficeBug::TapReaction() {
  if (!animating) StartRoutine(GoUpBoxes());
  if (engine::Collider* c = myCollider.get()) c->SetEnabled(false);
}

void PostOfficeBug::OnEnabled() { animating = false; }

void PostOfficeBug::OnDisabled() {
  if (!animating) return;
  // The run is over either way: a routine would outlive a disabled component and race a
  // new one started after the next enable.
  StopAllRoutines();
  Post("cs_bug_move_stop");
  Pose(woundUp ? kLeftNearTop : kLeftNearStart);
  // Left during the winding, the beetle can be tapped again on the next visit; once the climb has
  // begun the collider stays off.
  if (!woundUp) {
    if (engine::Collider* c = myCollider.get()) c->SetEnabled(true);
  }
}

void PostOfficeBug::Pose(float t) {
  engine::Transform* body = bugAngler.get();
  const engine::Transform* a = posA.get();
  const engine::Transform* b = posB.get();
  if (!body || !a || !b) return;
  // The sideways sway is added on top of the eased straight line, and both are computed from t
  // alone, so a pose does not depend on earlier frames.
  body->SetPosition(Vector3::Lerp(a->position(), b->position(), Mathf::SmoothStep(0, 1, t)) +
                    Vector3::right * (steerCurve.Evaluate(t) * steerAmount));
  body->SetLocalEulerAngles(euler + Vector3::right * (steerRotCurve.Evaluate(t) * steerRotAmount));
}

void PostOfficeBug::Post(const char* event) {
  engine::Transform* body = bugAngler.get();
  AudioManager::Instance()->TriggerEvent(event, body ? body->gameObject() : gameObject());
}

engine::Routine PostOfficeBug::GoUpBoxes() {
  Post("cs_bug_move_start");
  animating = true;
  engine::Routine wind = WindUp();
  co_await std::move(wind);
  woundUp = true;
  float t = 0;
  while (t < 1) {
    const float dt = engine::Time::deltaTime();
    t += dt * kClimbSpeed;
    animTime += dt;
    Pose(t);
    co_await engine::NextFrame();
  }
  Post("cs_bug_move_stop");
}

engine::Routine PostOfficeBug::WindUp() {
  for (int turn = 0; turn < 3; ++turn) {
    Post("cs_bug_wind_up");
    // Each turn starts where the last one left the key: from 0 the three turns aim at -180, -360
    // and -540 degrees.
    const float start = windyAngle;
    float u = 0;
    do {
      // Two units per second make a turn last about half a second, or roughly 2.1 seconds for
      // three turns with their pauses.
      u += 2 * engine::Time::deltaTime();
      windyAngle = Mathf::SmoothStep(start, start - 180, u);
      if (engine::Transform* key = windy.get()) key->SetLocalRotation(Yaw(windyAngle));
      co_await engine::NextFrame();
    } while (u < 1);
    co_await engine::WaitForSeconds(0.2f);
  }
}

}  // namespace game
