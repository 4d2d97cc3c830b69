#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Clock;
class JackInBoxManager;

// The dial crank: grabbed through the input service, it turns its clock's minute angle with
// the finger going round it on screen, counts each whole turn (a crossing of the seam
// straight left of it) with the manager, and on release snaps to the minute.
class BoxHandle : public engine::Component {
 public:
  engine::Ref<engine::Transform> boxHandle;  // the crank, with the grabbed collider
  engine::Ref<JackInBoxManager> jack;
  float realAngle = 0;  // not read

  static constexpr float kSnapSpeed = 8;  // progress per second of the snap to the minute

  bool draggingHandle() const { return draggingHandle_; }
  float angle() const { return angle_; }

  void onTappedCollider(engine::Collider* collider, bool tapStart);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // From the crank's point on screen to the pointer, unit length; zero on the point.
  engine::Vector2 FingerDir() const;
  static float SeamAngle(engine::Vector2 dir);
  engine::Routine AnimateHand();

  engine::Ref<Clock> clock_;
  engine::Ref<engine::Collider> bhandleCollider_;
  bool draggingHandle_ = false;
  engine::Vector2 fingerDir_{};
  float angle_ = 0;
  float lastAngle_ = 0;
  int fullRotations_ = 0;  // not read
};

}  // namespace game
