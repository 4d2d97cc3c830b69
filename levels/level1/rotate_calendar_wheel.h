#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class SwipeVertical;

// The calendar's wheel of 10 steps, the twin of RotateCalendarMonthWheel: turned by
// circling the finger around it, snapping on release (0.1 s), its sensor held back while
// held. The swipe it rests meanwhile is the room's older SwipeVertical on `swipeH`; a
// room without one leaves swipeH empty.
class RotateCalendarWheel : public engine::Component {
 public:
  static constexpr int kSteps = 10;
  static constexpr float kSnapSpeed = 10;
  static constexpr float kSensorHoldBack = -2;  // world z while dragged

  // Scene values.
  engine::Ref<engine::GameObject> trigger;  // the wheel's sensor
  engine::Ref<engine::GameObject> swipeH;   // carries the room's SwipeVertical
  engine::Ref<SwipeVertical> swipeHolder;   // taken from swipeH before the first frame

  float SnapAngle(float angle, int divider) const;
  bool IveBeenTapped() const;
  float Ang() const { return ang; }
  bool IsActive() const { return isActive; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Release();
  void PlaceSensor(bool heldBack);
  void SwitchSwipe(bool on);

  bool isActive = false;
  float baseAngle = 0;  // degrees: the finger's angle round the wheel less its own at the press
  float ang = 0;        // degrees, the wheel's
  float triggerXpos = 0, triggerYpos = 0, triggerZpos = 0;  // the sensor's rest, world
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
