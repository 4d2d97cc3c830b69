#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Clock;

// Lets the player drag a clock's minute hand round by whole minutes, following the
// finger even after the release until the hand points at it.
class ClockHandDrag : public engine::Component {
 public:
  engine::Ref<engine::Transform> minuteHand;     // set in the scene
  engine::Ref<engine::Collider> minuteCollider;  // on the minute hand, found when enabled
  engine::Ref<Clock> clock;                      // on this object, found when enabled
  bool draggingHand = false;                     // the finger is down on the hand
  bool hasBeenTapped = false;                    // pressed at least once since enabling
  engine::Vector3 dirGoal{};                     // last finger direction, unit, world

  // The finger's direction from the hand's pivot, in the hand's plane.
  engine::Vector3 FingerDir() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
