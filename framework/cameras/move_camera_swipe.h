#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace game {

class Clock;
class Hub;

// Turns a hub about its vertical axis by horizontal swipes, snaps it to quarter turns
// and drives the hub's clock with the turn (a full turn is one hour on the clock).
class MoveCameraSwipe : public engine::Component {
 public:
  engine::Ref<Hub> hub;      // set in the scene
  engine::Ref<Clock> clock;  // the hub's clock; its minute angle is the hub's y angle

  float angle = 0;                 // degrees, the smoothed turning angle
  float aimAngle = 0;              // degrees, what the angle moves toward
  float turnStartAngle = 0;        // degrees, the angle when the swipe began
  engine::Vector2 oldFingerPos{};  // viewport position of the pointer last frame
  bool turning = false;            // a swipe is in progress
  int facingDir = 0;               // quarter turns of the clock last handed to the hub

  // Nearest multiple of 360 / divider; halves go to the even multiple.
  static float SnapAngle(float snapThis, int divider);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSwipeStart();
  void OnSwipeStop();
  engine::Routine Snap(float end);

  bool landing_ = false;  // a snap has set the aim on its quarter; the view is catching up
};

}  // namespace game
