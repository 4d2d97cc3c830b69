#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A ladder that slides down along its curve to its target, once.
class Ladder : public engine::Component {
 public:
  static inline bool MovingDown = false;  // any ladder comes down

  engine::Ref<engine::Transform> ladder;  // the object that moves
  engine::Ref<engine::Transform> target;  // where it ends
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float soundTime = 0.8f;  // progress at which it lands audibly
  float speed = 1.5f;      // seconds for the whole way
  engine::Vector3 startPos;

  void Awake() override;
  void OnDisable() override;

  void MoveDown();
  // Stands the ladder at its target at once.
  void AlreadySolved();

 private:
  engine::Routine Descent();
  bool moving_ = false;
};

}  // namespace game
