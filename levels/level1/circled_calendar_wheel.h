#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A calendar wheel turned by circling the finger around it: it snaps to the nearest of its
// steps on release (0.1 s), the room's swipe rests while it is held, and its sensor is held
// back, so the date triggers read it only at rest. It reads the pointer itself: nothing
// blocks it. The two wheels differ in their steps and in which swipe they rest.
class CircledCalendarWheel : public engine::Component {
 public:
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

 protected:
  explicit CircledCalendarWheel(int steps) : steps_(steps) {}
  // Before the first frame: find the swipe that rests while the wheel is held.
  virtual void FindSwipe() = 0;
  virtual void SwitchSwipe(bool on) = 0;

 private:
  void Release();
  void PlaceSensor(bool heldBack);

  int steps_;
  bool isActive = false;
  float baseAngle = 0;  // degrees: the finger's angle round the wheel less its own at the press
  float ang = 0;        // degrees, the wheel's
  float triggerXpos = 0, triggerYpos = 0, triggerZpos = 0;  // the sensor's rest, world
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
