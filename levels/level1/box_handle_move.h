#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class Clock;

// Draws the dial crank from its clock late in every frame: resting on each of its steps and
// jumping, eased, to the next.
class BoxHandleMove : public engine::Component {
 public:
  struct Handle {
    engine::Ref<engine::Transform> transform;  // the drawn crank
    int divisions = 0;                         // steps a turn; 0 draws it without steps

    // Turns the crank for a minute angle (degrees; clockwise on screen).
    void SetTime(float angle) const;
    // The drawn angle, degrees, before it is negated onto z.
    float DrawnAngle(float angle) const;
  };

  engine::Ref<Clock> clock;
  Handle minuteHandle;

  void LateUpdate() override;
};

}  // namespace game
