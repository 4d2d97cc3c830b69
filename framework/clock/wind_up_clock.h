#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/core/warn_once.h"
#include "framework/input/swiping.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class SoundWheel;

// What the wind-up clock asks of the intro: the time test and the report of success
// (the intro's scene switch answers it).
class IIntroTime {
 public:
  virtual ~IIntroTime() = default;
  virtual bool ItsTheRightTime() const = 0;
  // Acts once; further reports are harmless.
  virtual void ClockIsSolved() = 0;
};

// The winding part of the intro's clock: turned by horizontal drags, it ratchets with
// ticks and solves the intro with a tap or a quarter turn once the hands are right.
class WindUpClock : public engine::Component, public IForbidSwiping {
 public:
  float angleMulti = -150;              // degrees per screen width of horizontal finger travel
  float speed = 0;                      // rate at which the angle follows the aim, per second
  float ang = 0;                        // degrees turned while the time is right
  float duration = 0.2f;                // seconds, half-length of the wiggle
  engine::Ref<IIntroTime> introMan;     // set in the scene
  engine::Ref<SoundWheel> soundWheel;   // on this object, found when enabled; may be absent
  bool tick = true;                     // the turn feeds the sound wheel
  float angle = 0;                      // degrees, local y shown
  float aimAngle = 0;                   // degrees, local y it eases to
  bool isActive = false;                // a press on the part is held
  engine::Vector3 oldFingerPos{};       // pixels, last frame
  engine::Vector3 mouseDownPosition{};  // pixels, at the press
  engine::Vector3 lastUp{};             // the right axis as measured last frame
  engine::Vector3 fromAnchor{};         // local Euler ends of the wiggle (set in the scene)
  engine::Vector3 toAnchor{};
  engine::Ref<engine::Collider> col;  // on this object, found when enabled
  bool SwipingForbidden = false;
  bool clockSetRight = false;  // the clock showed the trigger time at the last test

  bool SwipingIsForbidden() const override { return SwipingForbidden; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);

 private:
  bool RightTime();
  void Solved();
  engine::Routine Wiggle();
  WarnOnce saidNoIntro;
};

}  // namespace game
