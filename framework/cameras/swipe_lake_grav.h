#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "interface/back_button.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

// The older underwater camera: flings like SwipeVertical, recoils at its limits and
// reports its height to the sound.
class SwipeLakeGrav : public engine::Component, public BackButton::IVisibleButton {
 public:
  float moveMultiplier = 1;  // world units per pixel dragged
  float swipeMultiplier = 1;
  float swipeThreshold = 1;
  engine::AnimationCurve swipeCurveUp;
  engine::AnimationCurve swipeCurveDown;
  float min = 0;  // world height limits
  float max = 0;
  engine::Vector3 startPosition{};
  engine::Vector3 lastMousePos{};  // pixels, z 0
  bool isAnimating = false;
  float animMultiplier = 0;
  float counter = 0;  // seconds into the fling
  bool up = false;
  float height = 0;       // local height within min..max, 0..1
  float duration = 0.5f;  // seconds out, and as many back
  // Kept for the scenes; nothing reads them.
  int noSwipe = 0;
  bool isWater = false;
  bool down = false;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Camera> camera;
  bool isActive = false;

  void Start() override;
  void Update() override;
  // After the recoil's step, so the sound hears the height drawn this frame.
  void LateUpdate() override;
  bool ButtonVisible() const override;

 private:
  engine::Routine Recoil(engine::Vector3 target);
};

}  // namespace game
