#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class VerticalSwipeCam;

// The calendar's wheel of 7 steps, turned by circling the finger around it; it snaps to
// the nearest step on release (0.1 s). The room's vertical swipe camera rests while it is
// held, and its sensor is held back, so the date triggers read it only at rest. It reads
// the pointer itself: nothing blocks it.
class RotateCalendarMonthWheel : public engine::Component {
 public:
  static constexpr int kSteps = 7;
  static constexpr float kSnapSpeed = 10;
  static constexpr float kSensorHoldBack = -2;  // world z while dragged

  engine::Ref<engine::GameObject> trigger;  // scene value: the wheel's sensor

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
  // The main camera's parent, whose swipe camera rests while held; in a rig whose swipe
  // camera rides on the main camera itself, that one.
  engine::Ref<engine::GameObject> swipeH;
  engine::Ref<VerticalSwipeCam> _verticalSwipeHolder;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
