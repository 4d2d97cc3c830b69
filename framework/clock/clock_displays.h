#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class Clock;

// Poses one hand from an angle: smoothly, or easing from step to step of a dial.
struct ClockHand {
  engine::Ref<engine::Transform> transform;
  int divisions = 0;  // 0: follows the angle; n: n steps per turn, lingering at each

  // The local Euler angles become (0, 0, -shown angle).
  void SetTime(float angle) const;
  // The angle a hand of these divisions shows for this angle.
  static float Shown(float angle, int divisions);
};

// Poses a clock's hour and minute hands late in every frame.
class ClockHandles : public engine::Component {
 public:
  struct Handle : ClockHand {};
  engine::Ref<Clock> clock;
  Handle hourHandle;
  Handle minuteHandle;

  void Start() override;
  void LateUpdate() override;
};

// Poses a clock-shop clock's hour hand late in every frame.
class ClockshopClocks : public engine::Component {
 public:
  struct Handle : ClockHand {};
  engine::Ref<Clock> clock;
  Handle hourHandle;

  void Start() override;
  void LateUpdate() override;
};

// Turns one part (a wheel or a minute hand) with the clock's minute angle.
class wheelMove : public engine::Component {
 public:
  struct Handle : ClockHand {};
  engine::Ref<Clock> clock;
  Handle minuteHandle;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
