#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class SoundWheel;

// One lettered wheel of the cage: dragged up or down it turns, a tap steps it one letter,
// and on release it snaps to a letter. While it turns its window is moved aside.
class RotateNameWheel : public engine::Component {
 public:
  static constexpr float angleMulti = -150;  // degrees per screen height dragged
  static constexpr float kTapPixels = 15;

  bool isActive = false;
  engine::Ref<engine::GameObject> trigger;
  engine::Vector3 mouseDownPosition;
  engine::Vector3 oldFingerPos;
  engine::Vector3 triggerPos;
  float angle = 0;
  float offset = 0;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Collider> col;
  int divider = 6;
  engine::Ref<SoundWheel> soundWheel;
  float solvedAngle = 0;

  // snapThis rounded to the nearest multiple of 360 / divider; halves go to the even one.
  static float SnapAngle(float snapThis, int divider);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  engine::Routine SnapAnimation(float addAngle);
  void DisableCol();

 private:
  void Turn();
  float LocalZ() const;
  int snapCall_ = 0;
};

}  // namespace game
