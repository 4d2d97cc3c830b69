#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The first arrival in the clock world, played on the first entry of level 1's hub: the
// camera waits high above the hub behind a chapter text and the year counter's run from
// the device's year to 1927, then comes down to its rest pose; at the end the hub is
// marked entered and saved.
class EnterTheClockWorld : public engine::Component {
 public:
  static constexpr int kArrivalYear = 1927;
  static constexpr float kCountSeconds = 5.0f;
  static constexpr float kCountCallBack = 0.8f;  // of the count, when the descent starts

  bool entered = false;                // the arrival was asked for once
  bool showAnimation = true;           // false: nothing plays and the hub is not marked entered
  engine::Ref<engine::Transform> cam;  // moved by local position and angles
  engine::AnimationCurve comingDown;   // descent progress 0..1 to blend 0..1
  bool interruptedIt = false;          // the descent was cut short
  float endRot = 0;                    // degrees: the camera's x angle at rest in the hub
  engine::Vector3 endPos{};            // the camera's local position at rest in the hub

  // Of the descent.
  engine::Vector3 startPos{};
  float lerp = 0;
  bool disabledCutscene = false;
  bool countedDown = false;  // set by the year counter's callback

  // Once per object; later calls do nothing, even when the first played nothing.
  virtual void EnterTheWorld();

  // In the editor: Left Shift and a click skip the descent.
  void Update() override;

 private:
  engine::Routine Descent();
  void PutCamera(const engine::Vector3& localPosition, float xAngle);
  void CountDown();
};

}  // namespace game
